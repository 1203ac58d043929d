/*
 * Renders single cards, jokers, tinting marks and a three-card preview into new cairo image
 * surfaces, coloured from a fixed table of eight styles. DrawCard and DrawJoker take the same
 * path: NewCard makes the surface and its context, Blank lays down paper and edge, the corner
 * marks go on, and the middle is filled with pips here or by the panel functions of court_figures.
 * Later steps paint over earlier ones, so their order matters. The drawing functions destroy their
 * own context and hand the surface to the caller, who releases it with cairo_surface_destroy.
 */
#include "tools/art/card_faces.h"

#include <cmath>

#include "tools/art/court_figures.h"

namespace Art {

namespace {

// Rows are filled by position, so their order must follow the fields of FaceStyle, and the length
// 8 must match the modulus in FaceStyleOf. Just the four-colour row gives diamonds and clubs
// colours of their own; the others repeat red and black there.
const FaceStyle Styles[8] = {
    // name, paper, edge, red, black, diamonds, clubs, font, index, pip, courtA, courtB, trim, frame
    {"classic", Hex(0xFFFFFF), Hex(0x9A9A9A), Hex(0xC8102E), Hex(0x111111), Hex(0xC8102E), Hex(0x111111),
     FontRole::Serif, 30, 1.0, Hex(0xC8102E), Hex(0x1D3F8F), Hex(0xE8B530), false},
    {"four-colour", Hex(0xFFFFFF), Hex(0x9A9A9A), Hex(0xD0142C), Hex(0x111111), Hex(0x1C5BC7), Hex(0x18803A),
     FontRole::Sans, 32, 1.0, Hex(0xD0142C), Hex(0x18803A), Hex(0xF0C43A), false},
    {"large-index", Hex(0xFFFFFF), Hex(0x8C8C8C), Hex(0xD01A30), Hex(0x101010), Hex(0xD01A30), Hex(0x101010),
     FontRole::Sans, 44, 0.85, Hex(0xD01A30), Hex(0x23407A), Hex(0xEDB62D), false},
    {"modern", Hex(0xFAFAF7), Hex(0xB8B8B2), Hex(0xE2463F), Hex(0x2B2D33), Hex(0xE2463F), Hex(0x2B2D33),
     FontRole::SansRegular, 30, 0.95, Hex(0x1F8A8A), Hex(0xE2463F), Hex(0xF2C14E), false},
    {"vintage", Hex(0xF3E9D2), Hex(0x8C7A5B), Hex(0x9B1B1B), Hex(0x2B1D14), Hex(0x9B1B1B), Hex(0x2B1D14),
     FontRole::Serif, 30, 1.0, Hex(0x9B1B1B), Hex(0x3A4E2A), Hex(0xC99A3B), true},
    {"night", Hex(0x262B36), Hex(0x11141A), Hex(0xFF6B6B), Hex(0xE9ECF2), Hex(0xFF6B6B), Hex(0xE9ECF2), FontRole::Sans,
     32, 1.0, Hex(0x8E5BD9), Hex(0x2F8FCF), Hex(0xF2C14E), false},
    {"soft", Hex(0xFFFDF6), Hex(0xC9C2B0), Hex(0xE0576F), Hex(0x3B4252), Hex(0xE0576F), Hex(0x3B4252), FontRole::Sans,
     30, 1.0, Hex(0x7FB7BE), Hex(0xE0576F), Hex(0xF4D06F), false},
    {"royal", Hex(0xFFFFFF), Hex(0xB08D2E), Hex(0xB3122E), Hex(0x0B0B0B), Hex(0xB3122E), Hex(0x0B0B0B), FontRole::Serif,
     30, 1.0, Hex(0x5B1A8B), Hex(0xB3122E), Hex(0xD4AF37), true},
};

// Returns the surface and passes the context out through cr; the caller owns both. A new ARGB32
// image starts fully transparent, which is what leaves the area outside the rounded corners
// see-through.
cairo_surface_t* NewCard(cairo_t** cr) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, CardWidth, CardHeight);
    *cr = cairo_create(s);
    cairo_set_antialias(*cr, CAIRO_ANTIALIAS_BEST);
    return s;
}

void Blank(cairo_t* cr, const FaceStyle& style) {
    // The path lies 1 pixel inside the image, so the 2-pixel stroke covers 0 to 2 and is not cut
    // off at the border.
    RoundedRect(cr, 1, 1, CardWidth - 2, CardHeight - 2, CardRadius);
    SetColor(cr, style.paper);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    SetColor(cr, style.edge);
    cairo_stroke(cr);
    if (style.frame) {
        RoundedRect(cr, 7, 7, CardWidth - 14, CardHeight - 14, CardRadius - 6);
        cairo_set_line_width(cr, 1.2);
        SetColor(cr, style.courtTrim);
        cairo_stroke(cr);
    }
}

// Only the two-character rank gets a factor below 1. Indices and DrawRankMark both use it, so a 10
// gets the same factor on the card and on its mark.
double IndexSqueeze(const std::string& rank) {
    return rank == "10" ? 0.78 : 1.0;
}

// Corner index (rank over suit) at the top-left, and the same turned at the
// bottom-right.
void Indices(cairo_t* cr, const FaceStyle& style, const std::string& rank, Suit suit, Rgb color, bool showSuit = true) {
    const double h = style.indexHeight;
    const double cx = 12 + h * 0.42;
    // The second pass moves the origin to the far corner and makes a half turn, so a point (x, y)
    // lands at (200 - x, 280 - y) and the same calls serve both ends.
    for (int turn = 0; turn < 2; ++turn) {
        cairo_save(cr);
        if (turn == 1) {
            cairo_translate(cr, CardWidth, CardHeight);
            cairo_rotate(cr, M_PI);
        }
        SetColor(cr, color);
        CapText(cr, style.indexFont, rank, cx, 12, h, IndexSqueeze(rank));
        // With h = 30 the pip has size 21.6 and its centre is at y = 58.8: the rank's foot at 42,
        // a gap of 6, and half the pip's size.
        if (showSuit) Pip(cr, suit, cx, 12 + h + 6 + h * 0.36, h * 0.72);
        cairo_restore(cr);
    }
}

struct PipSpot {
    double x, y;  // in the pip box, 0..1
};

// The standard arrangements on a 3-column, 7-row grid.
std::vector<PipSpot> Layout(int rank) {
    // x picks the column and y runs from 0 at the top row to 1 at the bottom; DrawCard scales both
    // to pixels. A rank outside 2 to 10 gives an empty list, so no pips are drawn for it.
    const double L = 0, C = 0.5, R = 1;
    switch (rank) {
        case 2:
            return {{C, 0}, {C, 1}};
        case 3:
            return {{C, 0}, {C, 0.5}, {C, 1}};
        case 4:
            return {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
        case 5:
            return {{L, 0}, {R, 0}, {C, 0.5}, {L, 1}, {R, 1}};
        case 6:
            return {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
        // The lone centre pip sits in the upper half, so the seven, unlike the eight, looks
        // different after a half turn.
        case 7:
            return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
        case 8:
            return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {C, 0.75}, {L, 1}, {R, 1}};
        case 9:
            return {{L, 0}, {R, 0}, {L, 1.0 / 3}, {R, 1.0 / 3}, {C, 0.5}, {L, 2.0 / 3}, {R, 2.0 / 3}, {L, 1}, {R, 1}};
        case 10:
            return {{L, 0},       {R, 0},       {C, 1.0 / 6}, {L, 1.0 / 3}, {R, 1.0 / 3},
                    {L, 2.0 / 3}, {R, 2.0 / 3}, {C, 5.0 / 6}, {L, 1},       {R, 1}};
        default:
            return {};
    }
}

}  // namespace

// Numbers count from 1: 1 gives index 0, 8 gives index 7, and 9 wraps round to index 0.
const FaceStyle& FaceStyleOf(int number) {
    return Styles[(number - 1) % 8];
}

Rgb SuitColor(const FaceStyle& style, Suit suit) {
    switch (suit) {
        case Suit::Hearts:
            return style.red;
        case Suit::Diamonds:
            return style.diamonds;
        case Suit::Clubs:
            return style.clubs;
        case Suit::Spades:
            return style.black;
    }
    // Reached just for a value that none of the cases names.
    return style.black;
}

cairo_surface_t* DrawCard(const FaceStyle& style, Suit suit, int rank) {
    cairo_t* cr = nullptr;
    cairo_surface_t* s = NewCard(&cr);
    Blank(cr, style);
    const Rgb color = SuitColor(style, suit);
    Indices(cr, style, RankName(rank), suit, color);
    SetColor(cr, color);
    if (rank == 1) {
        const double size = suit == Suit::Spades ? 96 : 76;
        Pip(cr, suit, CardWidth / 2.0, CardHeight / 2.0, size * style.pipScale);
        if (suit == Suit::Spades) {
            // The ace of spades carries a ring around its pip.
            cairo_set_line_width(cr, 2);
            // No colour is set after Pip, so the ring is stroked with whatever source is current
            // then. At a scale of 0.85 its radius is 54.4 around a pip of size 81.6.
            cairo_arc(cr, CardWidth / 2.0, CardHeight / 2.0, 64 * style.pipScale, 0, 2 * M_PI);
            cairo_stroke(cr);
        }
    } else if (rank <= 10) {
        const double left = 66, right = CardWidth - 66, top = 50, bottom = CardHeight - 50;
        const double size = 36 * style.pipScale;
        for (const PipSpot& p : Layout(rank)) {
            const double x = left + (right - left) * p.x;
            const double y = top + (bottom - top) * p.y;
            // The last argument is true just for pips below the middle row; the small margin keeps
            // a row at 0.5 out. The ten's pip at y = 5/6 is centred at 50 + 180 * 5/6 = 200 and
            // has it set.
            Pip(cr, suit, x, y, size, p.y > 0.5 + 1e-9);
        }
    } else {
        DrawCourtPanel(cr, style, suit, rank, color);
    }
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* DrawJoker(const FaceStyle& style, Suit suit) {
    cairo_t* cr = nullptr;
    cairo_surface_t* s = NewCard(&cr);
    Blank(cr, style);
    const Rgb color = SuitColor(style, suit);
    // "JOKER" stacked in both corners.
    const char* letters[] = {"J", "O", "K", "E", "R"};
    for (int turn = 0; turn < 2; ++turn) {
        cairo_save(cr);
        if (turn == 1) {
            cairo_translate(cr, CardWidth, CardHeight);
            cairo_rotate(cr, M_PI);
        }
        SetColor(cr, color);
        // Size and spacing are fixed, so indexHeight has no effect on jokers: the letter tops run
        // from 12 to 96, with 5 pixels between letters.
        for (int i = 0; i < 5; ++i) CapText(cr, style.indexFont, letters[i], 22, 12 + i * 21, 16);
        cairo_restore(cr);
    }
    DrawJesterPanel(cr, style, suit, color);
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* DrawRankMark(const FaceStyle& style, int rank) {
    const int w = 48, h = 48;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    const std::string name = RankName(rank);
    // A cap height of 36 leaves 6 pixels above and below in the 48-pixel image.
    CapText(cr, style.indexFont, name, w / 2.0, 6, 36, IndexSqueeze(name));
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* DrawSuitMark(Suit suit, int size) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    Pip(cr, suit, size / 2.0, size / 2.0, size * 0.92);
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* DrawFacePreview(const FaceStyle& style) {
    const int w = 300, h = 250;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    struct Fan {
        Suit suit;
        int rank;
        double angle;
        double x;
    };
    // Array order is stacking order: the ace of spades lies at the back and the queen of diamonds
    // on top.
    const Fan fan[3] = {{Suit::Spades, 1, -0.32, 88}, {Suit::Hearts, 13, 0, 150}, {Suit::Diamonds, 12, 0.32, 212}};
    for (const Fan& f : fan) {
        cairo_surface_t* card = DrawCard(style, f.suit, f.rank);
        cairo_save(cr);
        // The origin becomes the card's centre, so the card turns about its middle. Scaled by
        // 0.66, a 200 x 280 card covers about 132 x 185 pixels.
        cairo_translate(cr, f.x, 140);
        cairo_rotate(cr, f.angle);
        cairo_scale(cr, 0.66, 0.66);
        // A soft shadow, then the card.
        RoundedRect(cr, -CardWidth / 2.0 + 3, -CardHeight / 2.0 + 4, CardWidth, CardHeight, CardRadius);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
        cairo_set_source_surface(cr, card, -CardWidth / 2.0, -CardHeight / 2.0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(card);
    }
    cairo_destroy(cr);
    return s;
}

}  // namespace Art
