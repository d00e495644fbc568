#!/usr/bin/env python3
"""A loopback HTTP server for the tests of the program's HTTP client.

It listens on 127.0.0.1 on a port the system picks, prints that port on a line of its own,
and serves until its standard input closes. Given a certificate file and its key file as
arguments, it speaks TLS with them. Paths choose what it answers:
  /body        200, "hello"
  /missing     404 with a body
  /moved       302 to /body, with a body
  /empty       closes the connection without a byte
  /stall       sends nothing and keeps the connection open for a minute
  /big?N       200 with N bytes of "x"
  /count       200, the number of connections accepted before this one
  /latin1      200, a Latin-1 text declared by its Content-Type
  /drip        200, a byte every tenth of a second for ten seconds
  anything else: 200, the raw bytes of the request as the body
"""
import socket
import ssl
import sys
import threading
import time

connections = 0
lock = threading.Lock()


def read_request(conn):
    data = b""
    conn.settimeout(10)
    while b"\r\n\r\n" not in data:
        chunk = conn.recv(4096)
        if not chunk:
            break
        data += chunk
    return data


def answer(conn, status, body, extra=b""):
    head = b"HTTP/1.0 " + status + b"\r\nContent-Length: " + str(len(body)).encode() + b"\r\n"
    conn.sendall(head + extra + b"\r\n" + body)


def serve(conn, seen, tls):
    try:
        if tls is not None:
            conn = tls.wrap_socket(conn, server_side=True)
        request = read_request(conn)
        line = request.split(b"\r\n", 1)[0]
        parts = line.split(b" ")
        target = parts[1] if len(parts) > 1 else b"/"
        if target == b"/body":
            answer(conn, b"200 OK", b"hello")
        elif target == b"/missing":
            answer(conn, b"404 Not Found", b"no such page")
        elif target == b"/moved":
            answer(conn, b"302 Found", b"see elsewhere", b"Location: /body\r\n")
        elif target == b"/empty":
            pass
        elif target == b"/stall":
            time.sleep(60)
        elif target.startswith(b"/big?"):
            answer(conn, b"200 OK", b"x" * int(target[5:]))
        elif target == b"/latin1":
            answer(conn, b"200 OK", b"caf\xe9\n",
                   b"Content-Type: text/plain; charset=ISO-8859-1\r\n")
        elif target == b"/drip":
            conn.sendall(b"HTTP/1.0 200 OK\r\n\r\n")
            for _ in range(100):
                conn.sendall(b"x")
                time.sleep(0.1)
        elif target == b"/count":
            answer(conn, b"200 OK", str(seen).encode())
        else:
            answer(conn, b"200 OK", request)
    except (OSError, ssl.SSLError):
        pass
    finally:
        try:
            conn.close()
        except OSError:
            pass


def main():
    global connections
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    tls = None
    if len(sys.argv) == 3:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(sys.argv[1], sys.argv[2])
    print(listener.getsockname()[1], flush=True)

    def accept_loop():
        global connections
        while True:
            conn, _ = listener.accept()
            with lock:
                seen = connections
                connections += 1
            threading.Thread(target=serve, args=(conn, seen, tls), daemon=True).start()

    threading.Thread(target=accept_loop, daemon=True).start()
    sys.stdin.read()


if __name__ == "__main__":
    main()
