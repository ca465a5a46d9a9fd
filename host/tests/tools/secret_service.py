#!/usr/bin/python3
"""A private, unlocked Secret Service for the tests: gnome-keyring on a session bus of its own.

  secret_service.py [--dir DIR]            serve until standard input closes (or SIGTERM)
  secret_service.py [--dir DIR] -- CMD...  run CMD with the service, then stop it; exits with
                                           CMD's status

When the service answers, one JSON line is printed on standard output:
  {"DBUS_SESSION_BUS_ADDRESS": ADDRESS, "dir": DIR}
(in the second form it goes to standard error, and CMD gets the address in its environment).
Everything the keyring writes stays in DIR (a new temporary folder by default, removed at the
end). The bus runs without a display, so a locked keyring refuses at once instead of waiting on
an unlock prompt that nobody can see. `secret-tool` with the same address checks it from outside.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from until_stopped import wait_until_stopped


def service_env(folder):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
    runtime = os.path.join(folder, "run")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env.update({"HOME": folder, "XDG_DATA_HOME": os.path.join(folder, "data"),
                "XDG_CONFIG_HOME": os.path.join(folder, "config"), "XDG_RUNTIME_DIR": runtime})
    return env


def name_has_owner(env, name):
    out = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
         "org.freedesktop.DBus.NameHasOwner", "string:" + name],
        env=env, capture_output=True, text=True)
    return "boolean true" in out.stdout


def start(folder):
    env = service_env(folder)
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           env=env, stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           text=True)
    address = bus.stdout.readline().strip()
    if not address:
        bus.kill()
        raise RuntimeError("dbus-daemon gave no address")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    # An empty unlock password, read on standard input up to its newline.
    keyring = subprocess.Popen(["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
                               env=env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    keyring.stdin.write(b"\n")
    keyring.stdin.close()
    deadline = time.monotonic() + 20
    while not name_has_owner(env, "org.freedesktop.secrets"):
        if keyring.poll() is not None or time.monotonic() > deadline:
            stop([keyring, bus])
            raise RuntimeError("gnome-keyring-daemon did not take the Secret Service name")
        time.sleep(0.05)
    return address, [keyring, bus]


def stop(processes):
    for p in processes:
        if p.poll() is None:
            p.terminate()
    for p in processes:
        try:
            p.wait(timeout=5)
        except subprocess.TimeoutExpired:
            p.kill()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command

    folder = args.dir or tempfile.mkdtemp(prefix="grelune-keyring-")
    os.makedirs(folder, exist_ok=True)
    try:
        address, processes = start(folder)
    except Exception as e:
        print("secret service: %s" % e, file=sys.stderr)
        if not args.dir:
            shutil.rmtree(folder, ignore_errors=True)
        return 1
    info = json.dumps({"DBUS_SESSION_BUS_ADDRESS": address, "dir": folder})
    status = 0
    try:
        if command:
            print(info, file=sys.stderr, flush=True)
            env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address)
            status = subprocess.call(command, env=env)
        else:
            print(info, flush=True)
            wait_until_stopped()
    finally:
        stop(processes)
        if not args.dir:
            shutil.rmtree(folder, ignore_errors=True)
    return status


if __name__ == "__main__":
    code = main()
    sys.stdout.flush()
    sys.stderr.flush()
    os._exit(code)  # without waiting for the thread still reading standard input
