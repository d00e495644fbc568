#!/usr/bin/env python3
"""A loopback POP3 server for the tests of the program's mail check.

It listens on 127.0.0.1 on a port the system picks, prints that port on a line of its own,
and serves until its standard input closes. It serves the messages of a Maildir folder (the
files of new/ and cur/ in name order) and deletes those flagged when a session ends with
QUIT. Every command it receives goes to the transcript file, one a line, the password
masked; each accepted connection writes "CONNECT" there first.

Arguments, "name=value":
  maildir=DIR      the folder served
  transcript=FILE  where the commands are written
  user=NAME password=SECRET   the one account
  tls=implicit|stls|none      TLS from the start, STLS offered, or no TLS at all
  cert=FILE key=FILE          the server's certificate and key for TLS
  stall=COMMAND    on that command (as "RETR 2") answer nothing and keep the connection open
  drop=COMMAND     on that command close the connection without answering
  drip=COMMAND     on that command begin an answer, then send a byte every tenth of a second
                   for a minute
"""
import os
import socket
import ssl
import sys
import threading
import time

options = dict(argument.split("=", 1) for argument in sys.argv[1:])
lock = threading.Lock()


def record(line):
    with lock:
        with open(options["transcript"], "a", encoding="utf-8") as log:
            log.write(line + "\n")


def messages():
    folder = options["maildir"]
    paths = []
    for sub in ("new", "cur"):
        where = os.path.join(folder, sub)
        if os.path.isdir(where):
            paths += [os.path.join(where, name) for name in os.listdir(where)]
    paths.sort(key=os.path.basename)
    found = []
    for path in paths:
        with open(path, "rb") as f:
            data = f.read()
        data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
        found.append((path, data))
    return found


class Session:
    def __init__(self, conn):
        self.conn = conn
        self.reader = conn.makefile("rb")
        self.tls = False

    def send(self, text):
        if isinstance(text, str):
            text = text.encode()
        self.conn.sendall(text)

    def upgrade(self, context):
        self.reader.close()
        self.conn = context.wrap_socket(self.conn, server_side=True)
        self.reader = self.conn.makefile("rb")
        self.tls = True


def serve(conn, context):
    mode = options.get("tls", "implicit")
    session = Session(conn)
    try:
        if mode == "implicit":
            session.upgrade(context)
        session.send("+OK ready\r\n")
        user = None
        logged_in = False
        box = []
        flagged = set()
        while True:
            raw = session.reader.readline()
            if not raw:
                return
            line = raw.decode("latin-1").rstrip("\r\n")
            verb, _, argument = line.partition(" ")
            verb = verb.upper()
            record("PASS ****" if verb == "PASS" else line)
            if line == options.get("stall"):
                time.sleep(60)
                return
            if line == options.get("drop"):
                return
            if line == options.get("drip"):
                session.send("+OK\r\n")
                for _ in range(600):
                    session.send("x")
                    time.sleep(0.1)
                return
            if verb == "CAPA":
                capabilities = ["USER"]
                if mode == "stls" and not session.tls:
                    capabilities.append("STLS")
                session.send("+OK\r\n" + "".join(c + "\r\n" for c in capabilities) + ".\r\n")
            elif verb == "STLS" and mode == "stls" and not session.tls:
                session.send("+OK begin TLS\r\n")
                session.upgrade(context)
            elif verb == "USER" and not logged_in:
                user = argument
                session.send("+OK\r\n")
            elif verb == "PASS" and not logged_in:
                if user == options.get("user") and argument == options.get("password"):
                    logged_in = True
                    box = messages()
                    session.send("+OK logged in\r\n")
                else:
                    session.send("-ERR wrong user name or password\r\n")
            elif verb == "QUIT":
                if logged_in:
                    for number in sorted(flagged):
                        os.remove(box[number - 1][0])
                session.send("+OK bye\r\n")
                return
            elif not logged_in:
                session.send("-ERR log in first\r\n")
            elif verb == "LIST" and not argument:
                listing = "".join("%d %d\r\n" % (i + 1, len(data))
                                  for i, (_, data) in enumerate(box) if i + 1 not in flagged)
                session.send("+OK\r\n" + listing + ".\r\n")
            elif verb in ("RETR", "DELE", "LIST") and argument.isdigit() \
                    and 1 <= int(argument) <= len(box) and int(argument) not in flagged:
                number = int(argument)
                data = box[number - 1][1]
                if verb == "LIST":
                    session.send("+OK %d %d\r\n" % (number, len(data)))
                elif verb == "DELE":
                    flagged.add(number)
                    session.send("+OK flagged\r\n")
                else:
                    lines = data.split(b"\r\n")
                    if lines and lines[-1] == b"":
                        lines.pop()
                    stuffed = b"".join((b"." + l if l.startswith(b".") else l) + b"\r\n"
                                       for l in lines)
                    session.send(b"+OK\r\n" + stuffed + b".\r\n")
            elif verb == "STAT":
                session.send("+OK %d %d\r\n" % (len(box), sum(len(d) for _, d in box)))
            elif verb in ("NOOP", "RSET"):
                if verb == "RSET":
                    flagged.clear()
                session.send("+OK\r\n")
            else:
                session.send("-ERR unknown command\r\n")
    except (OSError, ssl.SSLError, ValueError):
        pass
    finally:
        try:
            session.conn.close()
        except OSError:
            pass


def main():
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    context = None
    if "cert" in options:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(options["cert"], options["key"])
    print(listener.getsockname()[1], flush=True)

    def accept_loop():
        while True:
            conn, _ = listener.accept()
            record("CONNECT")
            threading.Thread(target=serve, args=(conn, context), daemon=True).start()

    threading.Thread(target=accept_loop, daemon=True).start()
    sys.stdin.read()


if __name__ == "__main__":
    main()
