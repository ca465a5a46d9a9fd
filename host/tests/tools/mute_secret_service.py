#!/usr/bin/python3
"""A session bus on which the Secret Service does not answer, for the keychain's failure tests.

  mute_secret_service.py mute     something owns org.freedesktop.secrets and never replies
  mute_secret_service.py absent   nothing owns it, and nothing can be started for it

The bus starts no service on demand (unlike a desktop session's, which would start
gnome-keyring). Once ready, one JSON line is printed on standard output:
  {"DBUS_SESSION_BUS_ADDRESS": ADDRESS}
then it serves until standard input closes (or SIGTERM).
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

from until_stopped import wait_until_stopped  # noqa: E402

CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def main():
    mode = sys.argv[1] if len(sys.argv) > 1 else "mute"
    folder = tempfile.mkdtemp(prefix="grelune-mute-bus-")
    config = os.path.join(folder, "bus.conf")
    with open(config, "w") as f:
        f.write(CONFIG.format(socket=os.path.join(folder, "bus")))
    bus = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
    try:
        address = bus.stdout.readline().strip()
        if not address:
            print("mute secret service: dbus-daemon gave no address", file=sys.stderr)
            return 1
        connection = None
        if mode == "mute":
            connection = Gio.DBusConnection.new_for_address_sync(
                address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
                None, None)

            # Every call addressed to us is swallowed: no reply, no error, ever.
            def swallow(_connection, message, incoming):
                if incoming and message.get_message_type() == Gio.DBusMessageType.METHOD_CALL:
                    return None
                return message
            connection.add_filter(swallow)
            connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                                 GLib.Variant("(su)", ("org.freedesktop.secrets", 4)), None,
                                 Gio.DBusCallFlags.NONE, -1, None)
        print(json.dumps({"DBUS_SESSION_BUS_ADDRESS": address}), flush=True)
        wait_until_stopped()
    finally:
        bus.terminate()
        try:
            bus.wait(timeout=5)
        except subprocess.TimeoutExpired:
            bus.kill()
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    code = main()
    sys.stdout.flush()
    os._exit(code)
