"""The daily calendar in Arabic in a real window: its page is mirrored, so
the month's first week, which English fills from its last columns, fills
Arabic's columns from the other side (the same columns counted from the
right), and every weekday label stands over a column of days, as the
pixels show them."""

import driver
import harness
import screens


def _merge(boxes, gap):
    """Boxes a few pixels apart on one line joined (the glyphs of one label or number)."""
    merged = []
    for b in sorted(boxes, key=lambda b: b[0]):
        if merged and b[0] <= merged[-1][2] + gap:
            m = merged[-1]
            merged[-1] = (m[0], min(m[1], b[1]), max(m[2], b[2]), max(m[3], b[3]))
        else:
            merged.append(b)
    return merged


def _rows(boxes, tolerance=6):
    """Boxes grouped into lines by their vertical centre, top to bottom."""
    rows = []
    for b in sorted(boxes, key=lambda b: driver.centre(b)[1]):
        if rows and abs(driver.centre(b)[1] - driver.centre(rows[-1][-1])[1]) <= tolerance:
            rows[-1].append(b)
        else:
            rows.append([b])
    return rows


def _label_grey(p):
    return max(p) - min(p) < 16 and 110 <= p[0] <= 205


def _day_mark(p):
    """A day's number: black for a day gone by, light grey for one still to come (the 1st's week alone is
    black on a month's first day), or today's dark circle."""
    return sum(p) < 240 or (max(p) - min(p) < 16 and p[0] <= 215)


def calendar_grid(shot):
    """The weekday labels (the grey line of seven names) and the rows of day numbers under
    them (black or grey), each as merged boxes left to right; None when no such line shows."""
    play = screens.daily_play(shot)
    bottom = play[1] if play else shot.height
    gap = max(6, shot.width // 60)
    labels = None
    for row in _rows(shot.blobs(_label_grey, 0, shot.height // 5, shot.width, bottom, step=1, least=3)):
        line = _merge(row, gap)
        if len(line) == 7:
            labels = line
            break
    if labels is None:
        return None
    below = max(b[3] for b in labels)
    days = [_merge(row, gap) for row in _rows(shot.blobs(_day_mark, 0, below, shot.width, bottom, step=1, least=3))]
    return labels, [row for row in days if row]


class DailyRtlTest(harness.RealWindowTest):
    def calendar(self, language):
        app = self.launch(language=language, tag=language)
        screens.past_the_tutorial(app)
        shot = screens.daily_calendar(app)
        grid = calendar_grid(shot)
        self.assertIsNotNone(grid, "no line of seven weekday labels over the days (%s)" % language)
        labels, days = grid
        full = [row for row in days if len(row) == 7]
        self.assertTrue(full, "no full week of days under the labels (%s)" % language)
        columns = [driver.centre(b)[0] for b in full[0]]
        spacing = min(b - a for a, b in zip(columns, columns[1:]))
        self.assertGreater(spacing, 8)
        # Each label over one column of days.
        for label in labels:
            x = driver.centre(label)[0]
            nearest = min(columns, key=lambda c: abs(c - x))
            self.assertLess(abs(nearest - x), spacing / 4,
                            "a weekday label stands between the columns of days (%s)" % language)
        first = [min(range(7), key=lambda i: abs(columns[i] - driver.centre(b)[0])) for b in days[0]]
        app.cleanup()
        return first

    def test_the_arabic_calendar_mirrors_the_weeks_under_their_labels(self):
        english = self.calendar("en")
        arabic = self.calendar("ar")
        self.assertTrue(english and arabic)
        # The first week starts at the same weekday: its columns counted from the other side.
        self.assertEqual(sorted(6 - i for i in english), sorted(arabic),
                         "the first week does not stand mirrored (en %s, ar %s)" % (english, arabic))
