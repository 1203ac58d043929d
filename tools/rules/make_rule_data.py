#!/usr/bin/env python3
"""Writes the game setup assets (rule data and table layouts) to data/rules/.

Run from anywhere: python3 tools/rules/make_rule_data.py
The outputs are checked in; run this again after changing the rules here.
"""
import json
import os

FOUNDATION, TABLEAU, WASTE, FREECELL = 1, 2, 4, 8
ALL_RANKS, ACE, KING, NOTHING = 8191, 1, 4096, 8192
YES, NO, BOTH = 1, 2, 3


def matrix(rows):
    order = [0, FOUNDATION, TABLEAU, WASTE, FREECELL]
    return {"_rows": [{"Column": c, "PossibleColumns": rows.get(c, 0)} for c in order]}


def foundations(count, can_take=True):
    return [{"Id": 0, "ColumnType": FOUNDATION, "MaxCards": 13, "StartRanks": ACE,
             "IsSameSuit": True, "IsAscend": True, "CanTakeCards": can_take} for _ in range(count)]


def tableau(states, start_ranks, auto_full=False):
    return {"Id": 0, "ColumnType": TABLEAU, "MaxCards": 511, "StartRanks": start_ranks,
            "CardStates": states, "IsAutoMoveFullStack": auto_full}


def vec(x, y, z=0.0):
    return {"x": round(x, 3), "y": round(y, 3), "z": round(z, 3)}


def card_rule(start, end, opened, offset, position_type, reverse=False, compact=None):
    return {"StartPlace": start, "EndPlace": end, "CardOpened": opened,
            "ParentPositionOffset": offset, "MinParentPositionOffset": compact or vec(0, 0),
            "PositionType": position_type, "IsReverse": reverse}


EQUALS, REGULAR, PREVIOUS = 0, 1, 2


# Wide layouts (phones narrower than the shape rule's bound, and tablets) size the camera so the
# piles fill 94% of a portrait phone's width.
PHONE_ASPECT = 1334 / 750
WIDE_FILL = 0.94


def wide_camera_size(xs):
    return round((max(abs(x) for x in xs) + 0.5) / WIDE_FILL * PHONE_ASPECT, 2)


def klondike_variant(left_handed, wide):
    step = 1.1
    xs = [(i - 3) * step for i in range(7)]
    top = 1.6
    # Right-handed: stock on the right, foundations on the left; left-handed mirrors it.
    if left_handed:
        found_x, stock_x, fan = xs[3:7], xs[0], 1
    else:
        found_x, stock_x, fan = xs[0:4], xs[6], -1
    positions = [vec(x, top) for x in found_x] + [vec(x, 0) for x in xs] + [vec(stock_x, top)]
    sorting = [0] * 4 + [10] * 7 + [20]
    waste_rules = [
        card_rule(0, 511, NO, vec(0, 0), EQUALS),
        card_rule(0, 0, YES, vec(fan * (step + 0.6), 0), EQUALS),
        card_rule(1, 1, YES, vec(fan * (step + 0.3), 0), EQUALS),
        card_rule(2, 511, YES, vec(fan * step, 0), EQUALS),
    ]
    return {
        "_cameraPosition": vec(0, -1.5, -10),
        "_cameraOrthographicSize": wide_camera_size(xs) if wide else 8.0,
        "_deviceType": 15,
        "_isLandscape": NO,
        "_columnPositions": positions,
        "_sortingOrders": sorting,
        "_cardsWinAnimTarget": vec(0, -12),
        "_columnTypeRules": [
            {"ColumnType": FOUNDATION, "CardRules": [card_rule(0, 511, 0, vec(0, 0), EQUALS)]},
            {"ColumnType": TABLEAU, "CardRules": [
                card_rule(0, 511, NO, vec(0, -0.15), PREVIOUS, compact=vec(0, -0.08)),
                card_rule(0, 511, YES, vec(0, -0.35), PREVIOUS, compact=vec(0, -0.2)),
            ]},
            {"ColumnType": WASTE, "CardRules": waste_rules},
        ],
    }


TABLEAU_RULES = {"ColumnType": TABLEAU, "CardRules": [
    card_rule(0, 511, NO, vec(0, -0.15), PREVIOUS, compact=vec(0, -0.08)),
    card_rule(0, 511, YES, vec(0, -0.35), PREVIOUS, compact=vec(0, -0.2)),
]}
PILE_RULES = [card_rule(0, 511, 0, vec(0, 0), EQUALS)]


def row_variant(columns, camera_size, top_left, top_right, left_handed, wide, extra_rules, sorting,
                win_target_off_table=False):
    """A layout of `columns` tableaux in one row under a top row: `top_left` slots from the
    left edge and `top_right` slots from the right edge (mirrored for left-handed players).
    Positions are listed by pile id: foundations, tableaux, wastes, free cells.
    `win_target_off_table` puts the win animation's card target below the view (Spider's
    cards leave the table), a camera height under its bottom edge."""
    step = 1.1
    xs = [(i - (columns - 1) / 2) * step for i in range(columns)]
    top = 1.6
    left, right = top_left(xs), top_right(xs)
    if left_handed:
        left, right = [-x for x in left], [-x for x in right]
    by_kind = {"left": [vec(x, top) for x in left], "right": [vec(x, top) for x in right],
               "tableaux": [vec(x, 0) for x in xs]}
    size = wide_camera_size(xs) if wide else camera_size
    win_target = vec(0, round(-1.5 - 2 * size, 2)) if win_target_off_table else vec(0, -12)
    return {
        "_cameraPosition": vec(0, -1.5, -10),
        "_cameraOrthographicSize": size,
        "_deviceType": 15,
        "_isLandscape": NO,
        "_columnPositions": [p for kind in sorting["order"] for p in by_kind[kind]],
        "_sortingOrders": sorting["orders"],
        "_cardsWinAnimTarget": win_target,
        "_columnTypeRules": [{"ColumnType": FOUNDATION, "CardRules": PILE_RULES}, TABLEAU_RULES] + extra_rules,
    }


def four_variants(make):
    return [make(False, False), make(True, False), make(False, True), make(True, True)]


def klondike():
    rules = {
        "Suits": 15, "DecksCount": 1,
        "Foundations": foundations(4),
        "Wastes": [{"Id": 0, "ColumnType": WASTE, "MaxCards": 511, "DrawCount": 1,
                    "IsAutoDistribute": False, "PassLimit": -1}],
        "Tableaux": [tableau([0] * i + [1], KING) for i in range(7)],
        "FreeCells": [],
        "StackFormation": {"FormationMax": 13, "IsAscend": False, "SameColor": NO, "SameSuit": NO},
        "StackMovement": {"MovableMax": 13, "FreeCellDepended": False, "IsAscend": False,
                          "SameColor": NO, "SameSuit": NO},
        "SingleCardMatrix": matrix({TABLEAU: 3, WASTE: 3, FOUNDATION: 3}),
        "StackMatrix": matrix({TABLEAU: 3}),
    }
    variants = [klondike_variant(False, False), klondike_variant(True, False),
                klondike_variant(False, True), klondike_variant(True, True)]
    return {"GameRules": rules, "Variants": variants}


def spider(suits_mask, decks):
    rules = {
        "Suits": suits_mask, "DecksCount": decks,
        # A completed run leaves play.
        "Foundations": foundations(8, can_take=False),
        "Wastes": [{"Id": 0, "ColumnType": WASTE, "MaxCards": 511, "DrawCount": 10,
                    "IsAutoDistribute": True, "PassLimit": 0}],
        "Tableaux": [tableau([0] * (5 if i < 4 else 4) + [1], ALL_RANKS, auto_full=True) for i in range(10)],
        "FreeCells": [],
        "StackFormation": {"FormationMax": 13, "IsAscend": False, "SameColor": BOTH, "SameSuit": BOTH},
        "StackMovement": {"MovableMax": 13, "FreeCellDepended": False, "IsAscend": False,
                          "SameColor": YES, "SameSuit": YES},
        "SingleCardMatrix": matrix({TABLEAU: TABLEAU}),
        "StackMatrix": matrix({TABLEAU: TABLEAU}),
    }
    # Eight foundations from the left, the stock at the right end of the top row.
    waste = {"ColumnType": WASTE, "CardRules": [card_rule(0, 511, 0, vec(0, 0), EQUALS)]}
    sorting = {"order": ["left", "tableaux", "right"], "orders": [0] * 8 + [10] * 10 + [20]}
    variants = four_variants(lambda lh, wide: row_variant(
        10, 10.5, lambda xs: xs[0:8], lambda xs: [xs[9]], lh, wide, [waste], sorting,
        win_target_off_table=True))
    return {"GameRules": rules, "Variants": variants}


def freecell():
    rules = {
        "Suits": 15, "DecksCount": 1,
        # A card on a foundation stays there.
        "Foundations": foundations(4, can_take=False),
        "Wastes": [],
        "Tableaux": [tableau([1] * (7 if i < 4 else 6), ALL_RANKS) for i in range(8)],
        "FreeCells": [{"Id": 0, "ColumnType": FREECELL, "MaxCards": 1, "StartRanks": ALL_RANKS} for _ in range(4)],
        "StackFormation": {"FormationMax": 13, "IsAscend": False, "SameColor": NO, "SameSuit": NO},
        "StackMovement": {"MovableMax": 13, "FreeCellDepended": True, "IsAscend": False,
                          "SameColor": NO, "SameSuit": NO},
        "SingleCardMatrix": matrix({TABLEAU: 3, FOUNDATION: 3, FREECELL: 11}),
        "StackMatrix": matrix({TABLEAU: TABLEAU}),
    }
    # Free cells on the left of the top row, foundations on the right.
    cells = {"ColumnType": FREECELL, "CardRules": PILE_RULES}
    sorting = {"order": ["right", "tableaux", "left"], "orders": [0] * 4 + [10] * 8 + [30] * 4}
    variants = four_variants(lambda lh, wide: row_variant(
        8, 9.0, lambda xs: xs[0:4], lambda xs: xs[4:8], lh, wide, [cells], sorting))
    return {"GameRules": rules, "Variants": variants}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "rules")
    outputs = {
        "klondike.json": klondike(),
        "spider_1suit.json": spider(1, 8),
        "spider_2suits.json": spider(1 | 4, 4),
        "spider_4suits.json": spider(15, 2),
        "freecell.json": freecell(),
    }
    for name, content in outputs.items():
        with open(os.path.join(root, name), "w", encoding="utf-8") as f:
            json.dump(content, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
