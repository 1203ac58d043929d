"""The CPU time of all a process's threads, sampled often, to read it at times learnt later.

/proc/<pid>/stat counts in clock ticks (10 ms), too coarse for a span of a few hundred
milliseconds; each thread's /proc/<pid>/task/<tid>/schedstat holds its time on a CPU in
nanoseconds. A sampler thread sums those every few milliseconds with the monotonic time
(the frame trace's clock), so that the CPU used between two moments found afterwards in
the trace (a scene's first frame, the last frame of an animation) can be read off.
"""

import bisect
import glob
import threading
import time


def thread_times(pid):
    """Each live thread's CPU nanoseconds so far: {tid: ns}."""
    times = {}
    for path in glob.glob("/proc/%d/task/*/schedstat" % pid):
        try:
            with open(path) as stat:
                times[int(path.split("/")[-2])] = int(stat.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # the thread ended between the listing and the read
    return times


class ThreadCpu:
    """Samples the summed CPU seconds of `pid`'s threads every `interval` seconds while open.

    A thread that ends keeps the time it had at its last sample (at most one interval of its
    work is lost); one that starts meanwhile counts from nothing."""

    def __init__(self, pid, interval=0.002):
        self.pid = pid
        self.interval = interval
        self.times = []
        self.cpu = []
        self._last = {}
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)

    def __enter__(self):
        self._sample()
        self._thread.start()
        return self

    def __exit__(self, *_):
        self._stop.set()
        self._thread.join()
        self._sample()

    def _sample(self):
        now = thread_times(self.pid)
        self._last.update(now)
        self.times.append(time.monotonic())
        self.cpu.append(sum(self._last.values()) / 1e9)

    def _run(self):
        while not self._stop.wait(self.interval):
            self._sample()

    def at(self, when):
        """The CPU seconds at monotonic time `when`, interpolated between the samples around it."""
        i = bisect.bisect_left(self.times, when)
        if i <= 0:
            return self.cpu[0]
        if i >= len(self.times):
            return self.cpu[-1]
        t0, t1 = self.times[i - 1], self.times[i]
        c0, c1 = self.cpu[i - 1], self.cpu[i]
        return c0 + (c1 - c0) * (when - t0) / (t1 - t0) if t1 > t0 else c1

    def between(self, since, until):
        return self.at(until) - self.at(since)
