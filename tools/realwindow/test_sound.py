"""The table's sounds in a real window, heard through the audio device: the
game runs on SDL's "disk" audio driver, which writes what the mixer plays to
a file as it plays it (16-bit stereo at 44.1 kHz, the game's mixer format),
and a card moved by a tap after a quiet stretch puts non-silent samples into
that file. A device left silent for a while rests and is opened again by the
next sound, and the disk driver then writes the file anew from its start. The
other modules keep the silent "dummy" driver."""

import array
import os
import shutil
import tempfile
import time

import driver
import harness
import road
import screens

# The mixer's format: 44100 frames a second of two 16-bit samples.
BYTES_PER_SECOND = 44100 * 2 * 2
# Quieter than this is silence (the mixer writes exact zeros when nothing plays).
SILENCE = 64


def loudest(path, start, end=None):
    """The largest sample magnitude in the file's bytes [start, end)."""
    with open(path, "rb") as f:
        f.seek(start)
        data = f.read((end - start) if end is not None else -1)
    data = data[: len(data) // 2 * 2]
    samples = array.array("h")
    samples.frombytes(data)
    return max((abs(v) for v in samples), default=0)


def wait_quiet(path, seconds=0.5, timeout=driver.DEFAULT_TIMEOUT):
    """Waits until the last `seconds` written are silent; returns the file's size then."""
    window = int(BYTES_PER_SECOND * seconds) // 4 * 4
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        size = os.path.getsize(path) if os.path.exists(path) else 0
        if size >= window and loudest(path, size - window, size) < SILENCE:
            return size
        time.sleep(0.1)
    raise TimeoutError("the game's audio did not fall silent within %.0f s" % timeout)


def wait_sound(path, start, timeout=driver.DEFAULT_TIMEOUT):
    """Waits until a sample written after byte `start` is not silent; returns its magnitude.
    A file shorter than `start` was written anew (the device was opened again): all of it is new."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if os.path.exists(path) and os.path.getsize(path) < start:
            start = 0
        if os.path.exists(path) and os.path.getsize(path) > start:
            peak = loudest(path, start)
            if peak >= SILENCE:
                return peak
        time.sleep(0.1)
    return 0


class SoundTest(harness.RealWindowTest):
    def test_a_card_moved_by_a_tap_is_heard_through_the_audio_device(self):
        folder = tempfile.mkdtemp(prefix="hd-realwindow-audio-")
        self.addCleanup(shutil.rmtree, folder, True)
        played = os.path.join(folder, "played.raw")
        app = self.launch(env={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": played})
        table = screens.new_game(app, screens.past_the_tutorial(app))
        self.assertTrue(os.path.exists(played), "the game opened no audio device on the disk driver")
        # Each top card in turn (drawing from the stock when none goes), each tap after a quiet
        # stretch, until one moves: the samples written from that tap on hold its sound.
        for draw in range(6):
            spots = [(driver.centre(c)[0], c[3] - 8) for c in screens.card_columns(table)]
            spots += [(f[2] - 8, driver.centre(f)[1]) for f in road.top_row_faces(table)]
            for spot in spots:
                quiet = wait_quiet(played)
                app.click(*spot)
                try:
                    app.wait_for("tap-%d-%d-%d" % (draw, spot[0], spot[1]),
                                 lambda s: road.cards_moved(table, s), timeout=4)
                except TimeoutError:
                    pass
                shot = app.wait_still("after-tap-%d-%d-%d" % (draw, spot[0], spot[1]))
                if road.cards_moved(table, shot):
                    self.assertGreaterEqual(wait_sound(played, quiet), SILENCE,
                                            "the moved card played nothing through the audio device")
                    app.screenshot("moved-and-heard")
                    return
                table = shot
            pile = road.stock(table)
            if pile is None:
                break
            app.click(*driver.centre(pile))
            table = app.wait_still("drawn-%d" % draw)
        self.fail("no top card moved on a tap")
