#!/usr/bin/python3
"""Three real SMTP servers on 127.0.0.1 for the tests, with a certificate made for this run.

  starttls  STARTTLS required before anything else; AUTH only over TLS and required to send
  tls       implicit TLS from the first byte; AUTH required to send
  plain     offers no STARTTLS at all (and would accept AUTH in clear: a client that sends its
            password there is caught by the log below)

Usage: smtp_server.py --dir DIR [--user USER] [--password PASSWORD] [--refuse-noop]
                      [--cert SERVER.pem --key SERVER-KEY.pem --ca CA.pem]

When the servers listen, one JSON line is printed on standard output and written to
DIR/servers.json:
  {"starttls": PORT, "tls": PORT, "plain": PORT, "ca": "DIR/ca.pem", "mail": "DIR/mail",
   "auth_log": "DIR/auth.log", "user": USER, "password": PASSWORD}

The certificate (DIR/ca.pem) names localhost and 127.0.0.1; clients trust it as their CA file.
With --cert, --key and --ca (as scripts/make-test-certs.sh makes them) the servers present that
certificate instead, and "ca" names the given authority.
Every accepted message is kept as DIR/mail/NNNN-SERVER.eml (the bytes received after DATA)
with DIR/mail/NNNN-SERVER.json: {"server", "mail_from", "rcpt_tos", "login", "eml"}.
Every AUTH attempt adds a JSON line to DIR/auth.log: {"server", "mechanism", "login", "ok"}.
A recipient whose local part starts with "reject" is refused with 550. With --refuse-noop,
every server answers NOOP with 502.

The servers stop when standard input closes, or on SIGTERM or SIGINT.
Needs Debian's python3-aiosmtpd and the openssl command.
"""

import argparse
import json
import logging
import os
import socket
import ssl
import subprocess
import sys
import threading
import warnings

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword
from until_stopped import wait_until_stopped

DATA_LIMIT = 64 * 1024 * 1024


def make_certificate(folder):
    key = os.path.join(folder, "key.pem")
    cert = os.path.join(folder, "ca.pem")
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
         "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=localhost",
         "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Recorder:
    """Keeps what the servers received; shared by the three servers' threads."""

    def __init__(self, folder, user, password):
        self.mail = os.path.join(folder, "mail")
        os.makedirs(self.mail, exist_ok=True)
        self.auth_log = os.path.join(folder, "auth.log")
        self.user = user.encode()
        self.password = password.encode()
        self.lock = threading.Lock()
        self.count = 0

    def authenticator(self, name):
        def check(server, session, envelope, mechanism, auth_data):
            ok = False
            login = None
            if isinstance(auth_data, LoginPassword):
                login = auth_data.login.decode(errors="replace")
                ok = auth_data.login == self.user and auth_data.password == self.password
            with self.lock, open(self.auth_log, "a") as log:
                log.write(json.dumps({"server": name, "mechanism": mechanism, "login": login, "ok": ok}) + "\n")
            return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)
        return check

    def keep(self, name, envelope, login):
        with self.lock:
            self.count += 1
            stem = os.path.join(self.mail, "%04d-%s" % (self.count, name))
        with open(stem + ".eml", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        record = {"server": name, "mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos,
                  "login": login, "eml": stem + ".eml"}
        # The description last, so a reader that sees it finds the message whole.
        with open(stem + ".json.tmp", "w") as f:
            json.dump(record, f)
        os.rename(stem + ".json.tmp", stem + ".json")


class Handler:
    def __init__(self, name, recorder, refuse_noop):
        self.name = name
        self.recorder = recorder
        self.refuse_noop = refuse_noop

    async def handle_NOOP(self, server, session, envelope, arg):
        return "502 5.5.1 NOOP not accepted here" if self.refuse_noop else "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.split("@")[0].lower().startswith("reject"):
            return "550 5.1.1 mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        auth = session.auth_data
        login = auth.login.decode(errors="replace") if isinstance(auth, LoginPassword) else None
        self.recorder.keep(self.name, envelope, login)
        return "250 2.0.0 message accepted"


def start(name, recorder, refuse_noop, **options):
    last_error = None
    for _ in range(20):
        controller = Controller(Handler(name, recorder, refuse_noop), hostname="127.0.0.1", port=free_port(),
                                data_size_limit=DATA_LIMIT, authenticator=recorder.authenticator(name),
                                **options)
        try:
            controller.start()
            return controller
        except Exception as e:  # the port was taken between the probe and the bind: try another
            last_error = e
    raise RuntimeError("could not start the %s server: %s" % (name, last_error))


def main():
    # The servers' own notices (their deliberately lax plain server, deprecations) are noise here.
    warnings.filterwarnings("ignore")
    logging.getLogger("mail.log").setLevel(logging.ERROR)
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", required=True)
    parser.add_argument("--user", default="assmat@example.test")
    parser.add_argument("--password", default="abcd efgh ijkl mnop")
    parser.add_argument("--refuse-noop", action="store_true")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--ca")
    args = parser.parse_args()

    os.makedirs(args.dir, exist_ok=True)
    if args.cert and args.key and args.ca:
        cert, key, ca = args.cert, args.key, args.ca
    else:
        cert, key = make_certificate(args.dir)
        ca = cert
    tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls.load_cert_chain(cert, key)
    recorder = Recorder(args.dir, args.user, args.password)

    servers = {
        "starttls": start("starttls", recorder, args.refuse_noop, tls_context=tls, require_starttls=True,
                          auth_required=True, auth_require_tls=True),
        "tls": start("tls", recorder, args.refuse_noop, ssl_context=tls, auth_required=True, auth_require_tls=False),
        "plain": start("plain", recorder, args.refuse_noop, auth_required=False, auth_require_tls=False),
    }
    info = {name: c.port for name, c in servers.items()}
    info.update({"ca": ca, "mail": recorder.mail, "auth_log": recorder.auth_log,
                 "user": args.user, "password": args.password})
    with open(os.path.join(args.dir, "servers.json"), "w") as f:
        json.dump(info, f)
    print(json.dumps(info), flush=True)

    wait_until_stopped()
    for c in servers.values():
        c.stop()
    # Without waiting for the thread still reading standard input.
    os._exit(0)


if __name__ == "__main__":
    main()
