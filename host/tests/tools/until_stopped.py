"""Blocks a test helper until it is told to stop: SIGTERM, SIGINT, or its standard input closing
(the test that started it has gone, even if it could not send a signal)."""

import signal
import sys
import threading


def wait_until_stopped():
    stop = threading.Event()
    for sig in (signal.SIGTERM, signal.SIGINT):
        signal.signal(sig, lambda *_: stop.set())

    def watch_stdin():
        try:
            while sys.stdin.buffer.read(4096):
                pass
        except (OSError, ValueError):
            pass
        stop.set()
    threading.Thread(target=watch_stdin, daemon=True).start()
    stop.wait()
