#!/usr/bin/env python3
"""Writes the platformer's five layout rooms (src/rooms/MerrytideBackup.json, Merrytide_Backup2.json to
_5.json) from the tile maps below. Each room holds the level editor and its level's objects; the shipped
level files (assets/levels/leveldataN.txt) are made from the rooms by the editor itself: in room N's
layout room, the number-pad key N writes the file into the save folder (scripts/save_levels.sh runs that
for all five and copies the files over).

Map legend, one character a 16 x 16 tile (x = column * 16, y = row * 16):
  #  wall                      =  one-way bridge (the tile's top half)
  ^  floor spike               v  ceiling spike (turned over)
  E  walking enemy             H  spring pot
  C  checkpoint                G  the guard (its feet on the tile's bottom)
  F  falling platform (two tiles wide, the left one marked)
  a-z  an object of the level's own table below (moving spikes, moving platforms, spike blocks)
  .  nothing
Camera zones and the goal are given in tiles as (column, row, width, height). Each level is one zone as
tall as the screen and wider: where zones overlap, the guard keeps the zone it holds until it leaves it, so
the camera would stop at that zone's edge with the guard near the screen's edge before it turns to the
next.
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOMS = ["MerrytideBackup", "Merrytide_Backup2", "Merrytide_Backup3", "Merrytide_Backup4",
         "Merrytide_Backup5"]
T = 16

LEVELS = []

# 1: POLLIMORE HILLS. Walls, bridges, floor spikes, two walking enemies, a checkpoint.
LEVELS.append(dict(
    map=r"""
################################################################################
#..............................................................................#
#..............................................................................#
#..............................................................................#
#..............................................................................#
#...........................====..........................=====................#
#.....................###..............................................###.....#
#.G.............###...###.......E........C...........######....E......#####....#
#######...###########^###########^^^######....###########################^^####
#######...##############################################...#####################
#######^^^##############################################^^^#####################
################################################################################
""",
    zones=[(0, 0, 80, 12)],
    goal=(66, 1, 10, 7),
    objects={},
))

# 2: BUNNYHOP MOUNTAIN. Spring pots, a moving platform over a pit, falling platforms.
LEVELS.append(dict(
    map=r"""
################################################################################
#..............................................................................#
#..............................................................................#
#..............................................................................#
#..............................................................................#
#.............................................F.F.F............................#
#.......................######.................................................#
#.G..........H..........######..E.........C..................H.................#
#############################################^^^^^^^^^^^^#######...........#####
#############################...a.........####################.....#.....#######
#############################^^^^^^^^^^^^^####################^^^^^^^^^^^#######
################################################################################
""",
    zones=[(0, 0, 80, 12)],
    goal=(66, 1, 10, 7),
    objects={
        "a": ("oMTD_MovingPlatform", dict(MovementDirection=90, MovementRange=32, BaseTimer=0)),
    },
))

# 3: DONUT VALLEY. Moving spikes across the path, moving platforms up and down.
LEVELS.append(dict(
    map=r"""
##########################################################################################
#........................................................................................#
#........................................................................................#
#........................................................................................#
#.................a..................b...................................................#
#...............................................................................d........#
#.......................#...................................c............................#
#.G.....................#.........E.......C......................................=====...#
##############################################......##............#########...#########.#
##############################################......##............#######################
##############################################^^^^^^##^^^^^^^^^^^^#######################
##########################################################################################
""",
    zones=[(0, 0, 90, 12)],
    goal=(76, 1, 10, 7),
    objects={
        "a": ("oMTD_MovingSpike", dict(MovementDirection=0, MovementRange=24, BaseTimer=0)),
        "b": ("oMTD_MovingSpike", dict(MovementDirection=0, MovementRange=24, BaseTimer=90)),
        "c": ("oMTD_MovingPlatform", dict(MovementDirection=90, MovementRange=48, BaseTimer=0)),
        "d": ("oMTD_MovingSpike", dict(MovementDirection=90, MovementRange=32, BaseTimer=0)),
    },
))

# 4: BRISTLE CLIFFS. Spike blocks in rows and stairs, falling platforms over spikes.
LEVELS.append(dict(
    map=r"""
################################################################################
#..............................................................................#
#..............................................................................#
#..............................................................................#
#..............................................................................#
#..............................................................................#
#..................................................F.F.F.......................#
#.G.........................C..................................................#
#########aaaa#####bcbcb#########..E.....##########^^^^^^^^###.....ddd.....######
################################################################################
################################################################################
################################################################################
""",
    zones=[(0, 0, 80, 12)],
    goal=(66, 1, 10, 7),
    objects={
        "a": ("oMTD_SpikeBlock", dict(SpikeFrames=30, SafeFrames=60, BaseTimer=0)),
        "b": ("oMTD_SpikeBlock", dict(SpikeFrames=30, SafeFrames=60, BaseTimer=0)),
        "c": ("oMTD_SpikeBlock", dict(SpikeFrames=30, SafeFrames=60, BaseTimer=45)),
        "d": ("oMTD_SpikeBlock", dict(SpikeFrames=40, SafeFrames=80, BaseTimer=0)),
    },
))

# 5: MERRYTIDE. Everything at once.
LEVELS.append(dict(
    map=r"""
####################################################################################################
#..................................................................................................#
#..................................................................................................#
#..................................................................................................#
#.....................b......................................e.....................................#
#...........................................................v......................................#
#..............................====.............................F.F.................................#
#.G..........H.............E.............C.........................................C...............#
############aa######.......#############################^^^^^^^^^^^####....E...........#####.....###
####################...c...##########################################################^^#####^^^###
####################^^^^^^^#############################################################################
####################################################################################################
""",
    zones=[(0, 0, 100, 12)],
    goal=(86, 1, 10, 7),
    objects={
        "a": ("oMTD_SpikeBlock", dict(SpikeFrames=30, SafeFrames=90, BaseTimer=0)),
        "b": ("oMTD_MovingSpike", dict(MovementDirection=0, MovementRange=32, BaseTimer=0)),
        "c": ("oMTD_MovingPlatform", dict(MovementDirection=90, MovementRange=32, BaseTimer=0)),
        "e": ("oMTD_MovingSpike", dict(MovementDirection=90, MovementRange=16, BaseTimer=0)),
    },
))


def place(kind, x, y, **extra):
    p = {"type": kind, "x": x, "y": y, "layer": "Instances"}
    p.update(extra)
    return p


def room_of(n, level):
    rows = [r for r in level["map"].strip("\n").split("\n")]
    width = max(len(r) for r in rows)
    placed = [place("oMerrytideDrawer_TEST", 0, 0)]
    for ty, row in enumerate(rows):
        for tx, c in enumerate(row):
            x, y = tx * T, ty * T
            cx, cy = x + T // 2, y + T // 2
            if c == ".":
                continue
            if c == "#":
                placed.append(place("oMTD_Wall", x, y))
            elif c == "=":
                placed.append(place("oMTD_Bridge", x, y))
            elif c == "^":
                placed.append(place("oMTD_Spike", cx, cy))
            elif c == "v":
                placed.append(place("oMTD_Spike", cx, cy, angle=180))
            elif c == "E":
                placed.append(place("oMTD_Sprocklet", cx, cy))
            elif c == "H":
                placed.append(place("oMTD_Hoppail", x, y))
            elif c == "C":
                placed.append(place("oMTD_Checkpoint", x, y))
            elif c == "G":
                placed.append(place("oMTD_Guard", cx, cy))
            elif c == "F":
                placed.append(place("oMTD_FallingPlatform", x, y))
            elif c in level["objects"]:
                kind, settings = level["objects"][c]
                if kind == "oMTD_SpikeBlock":
                    placed.append(place(kind, x, y, fields={"Variables": dict(settings)}))
                    placed.append(place("oMTD_SpikeSB", cx, cy))
                elif kind == "oMTD_MovingSpike":
                    fields = dict(settings)
                    fields["Variables"] = dict(settings, TimerSpeed=1)
                    placed.append(place(kind, cx, cy, fields=fields))
                elif kind == "oMTD_MovingPlatform":
                    placed.append(place(kind, x, y, fields=dict(settings)))
                else:
                    sys.exit("level %d: unknown kind %s" % (n, kind))
            else:
                sys.exit("level %d: unknown tile %r at %d, %d" % (n, c, tx, ty))
    for (zx, zy, zw, zh) in level["zones"]:
        placed.append(place("oMTD_CamZone", zx * T, zy * T, xscale=zw, yscale=zh))
    gx, gy, gw, gh = level["goal"]
    placed.append(place("oMTD_CutsceneZone", gx * T, gy * T, xscale=gw, yscale=gh))
    return {
        "comment": "The layout of the platformer's level %d, as placed objects with their settings, and the "
                   "level editor: the number-pad key %d writes it as the level file leveldata%d.txt, the "
                   "digit keys load a level file. Written by scripts/make_levels.py." % (n, n, n),
        "width": width * T,
        "height": len(rows) * T,
        "view": {"x": 0, "y": 0, "w": 640, "h": 360},
        "layers": [{"name": "Instances", "depth": 0}],
        "instances": placed,
    }


def main():
    for n, level in enumerate(LEVELS, start=1):
        room = room_of(n, level)
        path = os.path.join(ROOT, "src", "rooms", ROOMS[n - 1] + ".json")
        with open(path, "w") as f:
            f.write("{\n")
            keys = list(room.keys())
            for k in keys:
                if k == "instances":
                    f.write('  "instances": [\n')
                    f.write(",\n".join("    " + json.dumps(p) for p in room["instances"]))
                    f.write("\n  ]")
                else:
                    f.write("  %s: %s" % (json.dumps(k), json.dumps(room[k])))
                f.write(",\n" if k != keys[-1] else "\n")
            f.write("}\n")
        print(path, len(room["instances"]), "instances")


if __name__ == "__main__":
    main()
