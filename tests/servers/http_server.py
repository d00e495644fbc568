#!/usr/bin/env python3
"""A loopback HTTP server for the tests of the program's HTTP client.

It listens on 127.0.0.1 on a port the system picks, prints that port on a line of its own,
and serves until its standard input closes. As a real server that checks its host does, it
answers 400 to a request whose Host field is not 127.0.0.1 (or localhost) with its port. Given a certificate file and its key file as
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
  /cut         200 promising a thousand bytes, then ten and the connection closed
  /notxml      200, a text that is no XML
  /page        200, an HTML page titled "A page title"
  /slowpage?S  the same page after S seconds
  /feed        200, an RSS feed of one channel, "Loopback news", with two items
  /RPC2?mode   an XML-RPC service for a POST, its methods:
                 echo.plain(v, ...)  the first parameter back
                 echo.struct(...)    {"name": "quill", "count": the number of parameters}
                 echo.array(...)     the parameters as an array
                 echo.fault()        fault 7, "no such thing"
                 weblogUpdates.ping(name, url, ...)  by the mode: "refuse" answers flerror
                   true, "fault" fault 4, "bare" a message without flerror, "word" a flerror
                   that is no number; any other flerror false; the message tells the number
                   of parameters
                 weblogUpdates.extendedPing(name, url, ...)  the values joined by "|" as its
                   message
  /redirect?N  302 to /redirect?N-1 (a relative address); /redirect?0 is 200, "arrived"
  /loop        301 to itself
  /absolute    307 to this server's /body, an absolute address
  /tohttp      302 to /body over plain http (from https: a step down)
  /toftp       302 to an ftp address
  /here        302 to /echo-here, where it echoes the request
  /elsewhere   302 to this server under the name "localhost", where it echoes the request
  /gzip        the page of /page gzipped, unasked; /deflate "deflated text" deflated
  /chunked     the page of /page as HTTP/1.1 chunks
  /nothing     200 with an empty body
  /b%20c       200, "spaced" (a space sent raw makes the request line four words: 400)
  /title?name  a page titled in a charset, see TITLES
  /wpfeed      a feed as a weblog server writes one: an empty atom:link before the link,
               descriptions of HTML with entities, titles with character references
  /endless     header lines without end
  /bigfeed?N   a feed of N items, each with a title, a link and an HTML description
  /api/..., /notes/...  the web note service of note_service.py
  /weblog?mode  a weblog for a POST, holding its posts in memory and recording every call
               (see weblog_dispatcher)
  anything else: 200, the raw bytes of the request as the body
"""
import gzip
import re
import socket
import ssl
import sys
import threading
import time
import zlib
import xmlrpc.client
import xmlrpc.server
from xmlrpc.client import Fault

import note_service

connections = 0
lock = threading.Lock()
port = 0


def read_request(conn):
    data = b""
    conn.settimeout(10)
    while b"\r\n\r\n" not in data:
        chunk = conn.recv(4096)
        if not chunk:
            break
        data += chunk
    head, _, body = data.partition(b"\r\n\r\n")
    length = 0
    for field in head.split(b"\r\n")[1:]:
        name, _, value = field.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value.strip())
    while len(body) < length:
        chunk = conn.recv(65536)
        if not chunk:
            break
        body += chunk
        data += chunk
    return data


def dispatcher(mode):
    """The service's methods; the query of the address chooses how a ping is answered."""
    def ping(name, url, *extra):
        count = 2 + len(extra)
        if mode == b"refuse":
            return {"flerror": True, "message": "Refused with %d parameters" % count}
        if mode == b"fault":
            raise Fault(4, "Pinged too often")
        if mode == b"bare":
            return {"message": "Bare answer"}
        if mode == b"word":
            return {"flerror": "yes", "message": "Odd"}
        return {"flerror": False, "message": "Thanks for %d parameters" % count}

    def echo_fault():
        raise Fault(7, "no such thing")

    def extended_ping(name, url, *extra):
        # As an extended ping's service reads it: each value by its place.
        return {"flerror": False, "message": "|".join((name, url) + extra)}

    rpc = xmlrpc.server.SimpleXMLRPCDispatcher(allow_none=True, encoding="utf-8")
    rpc.register_function(lambda *values: values[0], "echo.plain")
    rpc.register_function(lambda *values: {"name": "quill", "count": len(values)},
                          "echo.struct")
    rpc.register_function(lambda *values: list(values), "echo.array")
    rpc.register_function(echo_fault, "echo.fault")
    rpc.register_function(ping, "weblogUpdates.ping")
    rpc.register_function(extended_ping, "weblogUpdates.extendedPing")
    return rpc


weblog_posts = []
weblog_calls = []
weblog_lock = threading.Lock()


def weblog_text(value):
    """A parameter as the tests read it back: booleans as 1 or 0, dates as their text."""
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, xmlrpc.client.DateTime):
        return value.value
    return str(value)


def weblog_dispatcher(mode, body):
    """The methods real weblog servers have, over posts held in memory: blogger.*,
    metaWeblog.newPost, editPost, getPost, getRecentPosts and mt.getRecentPostTitles; any
    other method is answered with fault -32601, as those servers answer it. A dateCreated is
    kept only in XML-RPC's own form ("20240315T09:00:00"); in another the post gets the time
    of posting. The blogger interface's content carries the title as a <title> element, and
    its recent posts come with the title and a <category> in front, as servers write them.

    Every call of those methods is recorded with its method, the types of its parameters,
    their values (a struct's members as "pN.name") and the raw request. By the mode: "fault"
    answers every weblog method with fault 4 "The weblog is closed"; "plain" answers the
    recent-posts methods with a plain text where the array belongs; "nomt" lacks
    mt.getRecentPostTitles.
    The test.* methods read and fill the weblog without being recorded:
      test.calls()                 the methods called, one "method type type ..." a call
      test.call(i)                 call i as a struct: method, request, p0, p1, p3.title ...
      test.add(postid, n1, v1, ...)  holds a post with those members (all strings)
      test.posts()                 the number of posts held
    """
    def record(method, params):
        types = []
        entry = {"method": method, "request": body.decode("utf-8", "replace")}
        for i, p in enumerate(params):
            if isinstance(p, dict):
                types.append("struct")
                for name, value in p.items():
                    entry["p%d.%s" % (i, name)] = weblog_text(value)
            else:
                types.append({bool: "boolean", int: "int", str: "string"}.get(
                    type(p), "dateTime" if isinstance(p, xmlrpc.client.DateTime) else "other"))
                entry["p%d" % i] = weblog_text(p)
        entry["signature"] = " ".join([method] + types)
        with weblog_lock:
            weblog_calls.append(entry)

    def find(postid):
        for post in weblog_posts:
            if post["postid"] == postid:
                return post
        raise Fault(5, "No post " + postid)

    def recent(count):
        if mode == b"plain":
            return "no posts today"
        return list(reversed(weblog_posts))[:count]

    def kept_date(members):
        # As real servers do: a dateCreated in XML-RPC's own form is kept, any other
        # form is ignored and the post gets the time of posting.
        date = members.get("dateCreated")
        if not (isinstance(date, xmlrpc.client.DateTime) and
                re.fullmatch(r"\d{8}T\d\d:\d\d:\d\dZ?", date.value)):
            members["dateCreated"] = xmlrpc.client.DateTime(
                time.strftime("%Y%m%dT%H:%M:%S", time.gmtime()))
        return members

    def titled(content):
        # The blogger interface has no title: it stands in a <title> element of the content.
        found = re.match(r"\s*<title>(.*?)</title>", content, re.S)
        return ({"title": found.group(1), "description": content[found.end():]} if found
                else {"description": content})

    def new_post(blogid, members):
        post = kept_date(dict(members))
        post["postid"] = str(1001 + len(weblog_posts))
        post.setdefault("userid", "u7")
        weblog_posts.append(post)
        return post["postid"]

    def blog_methods(method, params):
        if mode == b"fault":
            raise Fault(4, "The weblog is closed")
        if method == "blogger.getUserInfo":
            return {"userid": "u7", "nickname": params[1]}
        if method == "blogger.getUsersBlogs":
            return [{"blogName": "Field notes", "url": "https://example.org/", "blogid": "b1"}]
        if method == "blogger.newPost":
            return new_post(params[1], titled(params[4]))
        if method == "blogger.editPost":
            find(params[1]).update(titled(params[4]))
            return True
        if method == "blogger.deletePost":
            weblog_posts.remove(find(params[1]))
            return True
        if method == "blogger.getRecentPosts":
            found = recent(params[4])
            if isinstance(found, str):
                return found
            # As real servers write it: the title and the categories in front of the content.
            return [{"content": "<title>%s</title><category>1</category>%s" % (
                         p.get("title", ""), p.get("description", "")),
                     "userid": p.get("userid", ""), "postid": p["postid"],
                     "dateCreated": p.get("dateCreated", "")}
                    for p in found]
        if method == "metaWeblog.newPost":
            return new_post(params[0], params[3])
        if method == "metaWeblog.editPost":
            find(params[0]).update(kept_date(dict(params[3])))
            return True
        if method == "metaWeblog.getRecentPosts":
            return recent(params[3])
        if method == "mt.getRecentPostTitles" and mode != b"nomt":
            found = recent(params[3])
            if isinstance(found, str):
                return found
            return [{"postid": p["postid"], "title": p.get("title", "")} for p in found]
        if method == "metaWeblog.getPost":
            return find(params[0])
        # What real weblog servers answer for a method they do not have.
        raise Fault(-32601, "server error. requested method %s does not exist." % method)

    class Weblog(xmlrpc.server.SimpleXMLRPCDispatcher):
        def _dispatch(self, method, params):
            if method == "test.calls":
                return [c["signature"] for c in weblog_calls]
            if method == "test.call":
                return weblog_calls[params[0]]
            if method == "test.add":
                post = {"postid": params[0]}
                post.update(zip(params[1::2], params[2::2]))
                weblog_posts.append(post)
                return True
            if method == "test.posts":
                return len(weblog_posts)
            record(method, params)
            with weblog_lock:
                return blog_methods(method, params)

    return Weblog(allow_none=True, encoding="utf-8")
PAGE = (b"<html><head><meta charset='utf-8'><title>A page title</title></head>"
        b"<body><p>The page.</p></body></html>")
FEED = (b"<?xml version='1.0'?><rss version='2.0'><channel><title>Loopback news</title>"
        b"<item><title>First story</title><link>http://127.0.0.1/1</link></item>"
        b"<item><title>Second story</title><link>http://127.0.0.1/2</link></item>"
        b"</channel></rss>")


WP_FEED = (b"<?xml version='1.0' encoding='UTF-8'?>\n"
           b"<rss version='2.0' xmlns:atom='http://www.w3.org/2005/Atom'><channel>"
           b"<title>Caf&#233; &#038; Cr&#232;me</title>"
           b"<atom:link href='http://127.0.0.1/feed/' rel='self' type='application/rss+xml'/>"
           b"<link>http://127.0.0.1/weblog</link>"
           b"<description>Notes &amp;amp; more</description>"
           b"<item><title>Fish &#038; chips</title><link>http://127.0.0.1/?p=1</link>"
           b"<description><![CDATA[<p>Hot &amp; <b>salted</b> &#8211; d&eacute;j&agrave; "
           b"&#xfc;</p>]]></description></item></channel></rss>")

# Titles in the charsets real servers send, declared rightly, wrongly or not at all: the
# path's query names the page, the value is its Content-Type and its body.
TITLES = {
    b"sjis": (b"text/html; charset=Shift_JIS",
              b"<html><head><title>" + "日本語のページ".encode("shift_jis") + b"</title>"),
    b"cp1252header": (b"text/html; charset=windows-1252",
                      b"<title>" + "“Quoted” café".encode("cp1252") + b"</title>"),
    b"cp1252meta": (b"text/html",
                    b"<html><head><meta http-equiv='Content-Type' content='text/html; "
                    b"charset=windows-1252'><title>" + "“Quoted” café".encode("cp1252") +
                    b"</title>"),
    b"latin1wrong": (b"text/html; charset=ISO-8859-1",
                     b"<title>" + "“Quoted” café".encode("cp1252") + b"</title>"),
    b"utf8": (b"text/html", b"<title>" + "Déjà vu – ☃".encode("utf-8") + b"</title>"),
    b"undeclared": (b"text/html", b"<title>" + "“Quoted” café".encode("cp1252") + b"</title>"),
    b"entities": (b"text/html; charset=utf-8",
                  b"<HTML><HEAD><TITLE>Caf&eacute; &amp; Cr&egrave;me &#38; &#xfc;</TITLE>"),
}


def answer(conn, status, body, extra=b""):
    head = b"HTTP/1.0 " + status + b"\r\nContent-Length: " + str(len(body)).encode() + b"\r\n"
    conn.sendall(head + extra + b"\r\n" + body)


def host_of(request):
    """The request's Host field; None when it has none."""
    for field in request.partition(b"\r\n\r\n")[0].split(b"\r\n")[1:]:
        name, _, value = field.partition(b":")
        if name.strip().lower() == b"host":
            return value.strip()
    return None


def serve(conn, seen, tls):
    try:
        if tls is not None:
            conn = tls.wrap_socket(conn, server_side=True)
        request = read_request(conn)
        line = request.split(b"\r\n", 1)[0]
        parts = line.split(b" ")
        target = parts[1] if len(parts) > 1 else b"/"
        here = b"%s://127.0.0.1:%d" % (b"https" if tls else b"http", port)
        host = host_of(request)
        # As a server that checks its host does, with the port it listens on.
        if host is not None and host not in (b"127.0.0.1:%d" % port, b"localhost:%d" % port):
            answer(conn, b"400 Bad Request", b"wrong host " + host)
        elif len(parts) != 3:
            answer(conn, b"400 Bad Request", b"a request line is three words")
        elif target.startswith(b"/redirect?"):
            left = int(target[10:])
            if left > 0:
                answer(conn, b"302 Found", b"", b"Location: /redirect?%d\r\n" % (left - 1))
            else:
                answer(conn, b"200 OK", b"arrived")
        elif target == b"/loop":
            answer(conn, b"301 Moved Permanently", b"", b"Location: /loop\r\n")
        elif target == b"/absolute":
            answer(conn, b"307 Temporary Redirect", b"", b"Location: " + here + b"/body\r\n")
        elif target == b"/tohttp":
            answer(conn, b"302 Found", b"", b"Location: http://127.0.0.1:%d/body\r\n" % port)
        elif target == b"/toftp":
            answer(conn, b"302 Found", b"", b"Location: ftp://127.0.0.1/file\r\n")
        elif target == b"/here":
            answer(conn, b"302 Found", b"", b"Location: /echo-here\r\n")
        elif target == b"/elsewhere":
            answer(conn, b"302 Found", b"",
                   b"Location: http://localhost:%d/echo-elsewhere\r\n" % port)
        elif target == b"/gzip":
            answer(conn, b"200 OK", gzip.compress(PAGE),
                   b"Content-Type: text/html\r\nContent-Encoding: gzip\r\n")
        elif target == b"/deflate":
            answer(conn, b"200 OK", zlib.compress(b"deflated text"), b"Content-Encoding: deflate\r\n")
        elif target == b"/chunked":
            conn.sendall(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n"
                         b"Content-Type: text/html\r\nConnection: close\r\n\r\n")
            for piece in (PAGE[:10], PAGE[10:50], PAGE[50:]):
                conn.sendall(b"%x\r\n%s\r\n" % (len(piece), piece))
            conn.sendall(b"0\r\n\r\n")
        elif target == b"/nothing":
            answer(conn, b"200 OK", b"")
        elif target == b"/b%20c":
            answer(conn, b"200 OK", b"spaced")
        elif target.startswith(b"/title?"):
            kind, page = TITLES[target[7:]]
            answer(conn, b"200 OK", page, b"Content-Type: " + kind + b"\r\n")
        elif target.startswith(b"/bigfeed?"):
            items = b"".join(
                b"<item><title>Item %d &#8211; caf&#233;</title><link>http://127.0.0.1/%d</link>"
                b"<description><![CDATA[<p>Story %d, <b>told</b> &amp; retold.</p>]]>"
                b"</description></item>" % (i, i, i) for i in range(int(target[9:])))
            answer(conn, b"200 OK", b"<?xml version='1.0'?><rss version='2.0'><channel>"
                   b"<title>Big</title>" + items + b"</channel></rss>",
                   b"Content-Type: application/rss+xml\r\n")
        elif target == b"/wpfeed":
            answer(conn, b"200 OK", WP_FEED, b"Content-Type: application/rss+xml; charset=UTF-8\r\n")
        elif target == b"/endless":
            conn.sendall(b"HTTP/1.0 200 OK\r\n")
            for n in range(200000):
                conn.sendall(b"X-Filler-%d: %s\r\n" % (n, b"f" * 40))
        elif target == b"/body":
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
        elif target == b"/cut":
            conn.sendall(b"HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\n0123456789")
        elif target == b"/notxml":
            answer(conn, b"200 OK", b"this is { not xml")
        elif target == b"/page":
            answer(conn, b"200 OK", PAGE, b"Content-Type: text/html\r\n")
        elif target.startswith(b"/slowpage?"):
            time.sleep(float(target[10:]))
            answer(conn, b"200 OK", PAGE, b"Content-Type: text/html\r\n")
        elif target == b"/feed":
            answer(conn, b"200 OK", FEED, b"Content-Type: application/rss+xml\r\n")
        elif target.split(b"?")[0] == b"/RPC2":
            body = request.partition(b"\r\n\r\n")[2]
            mode = target.partition(b"?")[2]
            answer(conn, b"200 OK", dispatcher(mode)._marshaled_dispatch(body),
                   b"Content-Type: text/xml\r\n")
        elif note_service.handles(target):
            note_service.serve(conn, request, answer)
        elif target.split(b"?")[0] == b"/weblog":
            body = request.partition(b"\r\n\r\n")[2]
            answer(conn, b"200 OK",
                   weblog_dispatcher(target.partition(b"?")[2], body)._marshaled_dispatch(body),
                   b"Content-Type: text/xml\r\n")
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
    global port
    port = listener.getsockname()[1]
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
