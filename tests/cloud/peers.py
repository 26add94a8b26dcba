#!/usr/bin/python3
"""Loopback peers for the cloud tests, each on 127.0.0.1, each printing "port N" once it listens.

  database          dynalite, the database of the tests, ended when its standard input closes
  identity          a stand-in for the identity pool's two calls (GetId, GetCredentialsForIdentity)
  verify UPSTREAM   recomputes each request's signature with botocore, refuses a mismatch, and passes
                    the rest on to UPSTREAM (a port); without one, answers what both signatures were
  fault UPSTREAM    passes requests on, or fails them as the first word of --mode-file says: pass,
                    refuse, stall, cut, 500, 400, garbage, alter (changes the body on its way),
                    readdress (answers a record under another address than the one asked for)
  tls FOLDER        answers {} over TLS with a certificate of its own making, which nobody trusts
  tables PORT       makes the app's two tables in the database at PORT
  scan PORT TABLE   prints the items of a table, one JSON object a line
  user PORT EMAIL   prints the user record of EMAIL as boto3 reads it
  put PORT          writes the user record on standard input, given in the database's own JSON, as it stands
"""

import argparse
import http.server
import json
import os
import socket
import socketserver
import sys
import threading
import time
import urllib.request

ACCESS_KEY = "ASIASTANDIN000000001"
SECRET_KEY = "stand-in/secret+key/0000000000000000000"
SESSION_TOKEN = "stand-in-session-token"
POOL = "us-east-1:00000000-0000-4000-8000-000000000000"


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        pass  # the faults cut connections on purpose


def serve(handler, port=0):
    server = Server(("127.0.0.1", port), handler)
    print("port", server.server_address[1], flush=True)
    # Ends with the test that started it, even if that test is killed.
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    server.serve_forever()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def body(self):
        return self.rfile.read(int(self.headers.get("Content-Length", 0)))

    def answer(self, status, payload, content_type="application/x-amz-json-1.0"):
        data = payload if isinstance(payload, bytes) else json.dumps(payload).encode()
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


def identity(args):
    lifetime = args.lifetime
    calls = {"GetId": 0, "GetCredentialsForIdentity": 0}

    class Identity(Handler):
        def do_POST(self):
            request = json.loads(self.body() or b"{}")
            target = self.headers.get("X-Amz-Target", "")
            operation = target.split(".")[-1]
            if operation in calls:
                calls[operation] += 1
            if target == "StandIn.Calls":  # for the tests: how often each call was made
                return self.answer(200, calls)
            if target == "AWSCognitoIdentityService.GetId":
                if request.get("IdentityPoolId") != POOL:
                    return self.answer(400, {"__type": "ResourceNotFoundException", "message": "no pool"})
                return self.answer(200, {"IdentityId": "us-east-1:11111111-1111-4111-8111-111111111111"})
            if target == "AWSCognitoIdentityService.GetCredentialsForIdentity":
                if not request.get("IdentityId", "").startswith("us-east-1:"):
                    return self.answer(400, {"__type": "ResourceNotFoundException", "message": "no identity"})
                return self.answer(200, {
                    "IdentityId": request["IdentityId"],
                    "Credentials": {"AccessKeyId": ACCESS_KEY, "SecretKey": SECRET_KEY,
                                    "SessionToken": SESSION_TOKEN, "Expiration": time.time() + lifetime}})
            self.answer(400, {"__type": "InvalidParameterException", "message": "unknown operation"})

    serve(Identity, args.port)


def botocore_signature(method, url, authorization, signed_headers, body, secret, token, date):
    from botocore.auth import SigV4Auth
    from botocore.awsrequest import AWSRequest
    from botocore.credentials import Credentials

    scope = dict(h.split("=", 1) for h in authorization.split(" ", 1)[1].split(", "))
    _, _, region, service, _ = scope["Credential"].split("/")
    request = AWSRequest(method=method, url=url, data=body)
    for name, value in signed_headers.items():
        request.headers[name] = value
    request.context["timestamp"] = date
    signer = SigV4Auth(Credentials(scope["Credential"].split("/")[0], secret, token), service, region)
    canonical = signer.canonical_request(request)
    string_to_sign = signer.string_to_sign(request, canonical)
    return signer.signature(string_to_sign, request)


def check_signature(handler, body, secret):
    headers = {name: value for name, value in handler.headers.items()}
    authorization = headers.get("Authorization", "")
    if not authorization.startswith("AWS4-HMAC-SHA256 "):
        return None, "unsigned"
    fields = dict(h.split("=", 1) for h in authorization.split(" ", 1)[1].split(", "))
    signed = fields["SignedHeaders"].split(";")
    lookup = {name.lower(): name for name in headers}
    if any(name not in lookup for name in signed) or "x-amz-target" not in signed:
        return None, "a header that should be signed is not"
    signed_headers = {lookup[name]: headers[lookup[name]] for name in signed}
    url = "http://" + headers["Host"] + handler.path
    expected = botocore_signature("POST", url, authorization, signed_headers, body, secret,
                                  headers.get("X-Amz-Security-Token"), headers.get("X-Amz-Date"))
    return expected, fields["Signature"]


def verify(args):
    upstream = args.upstream

    class Verify(Handler):
        def do_POST(self):
            body = self.body()
            # The table of signing cases brings secrets of its own.
            expected, ours = check_signature(self, body, self.headers.get("X-Test-Secret", SECRET_KEY))
            if upstream is None:
                return self.answer(200, {"botocore": expected, "ours": ours, "date": self.headers.get("X-Amz-Date")})
            if expected is None or expected != ours:
                return self.answer(400, {"__type": "com.amazon.coral.service#InvalidSignatureException",
                                         "message": "The request signature we calculated does not match"})
            forward(self, upstream, body)

    serve(Verify)


def readdress(data):
    reply = json.loads(data)
    if "Item" in reply:
        reply["Item"]["Email"] = {"S": "someone.else@example.org"}
    return json.dumps(reply).encode()


def forward(handler, port, body, change=lambda data: data):
    request = urllib.request.Request("http://127.0.0.1:%d/" % port, data=body, method="POST")
    for name, value in handler.headers.items():
        if name.lower() not in ("content-length", "connection", "expect"):
            request.add_header(name, value)
    try:
        with urllib.request.urlopen(request, timeout=30) as reply:
            status, data = reply.status, reply.read()
    except urllib.error.HTTPError as error:
        status, data = error.code, error.read()
    handler.answer(status, change(data) if status == 200 else data)


def fault(args):
    upstream, mode_file = args.upstream, args.mode_file

    class Fault(Handler):
        def do_POST(self):
            mode = open(mode_file).read().split()[0] if os.path.exists(mode_file) else "pass"
            if mode == "refuse":
                self.connection.shutdown(socket.SHUT_RDWR)
                return self.connection.close()
            body = self.body()
            if mode == "stall":
                time.sleep(3600)
            elif mode == "cut":
                self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"Item\":")
                self.wfile.flush()
                self.connection.shutdown(socket.SHUT_RDWR)
                self.close_connection = True
            elif mode in ("500", "400"):
                name = "InternalServerError" if mode == "500" else "ValidationException"
                self.answer(int(mode), {"__type": "com.amazonaws.dynamodb.v20120810#" + name, "message": "no"})
            elif mode == "garbage":
                self.answer(200, b"\x00\xff<html>not what the service says", "text/html")
            elif mode == "readdress":
                forward(self, upstream, body, readdress)
            elif mode == "alter":
                forward(self, upstream, body.replace(b"Payload", b"Payloae", 1) if b"Payload" in body
                        else body + b" ")
            else:
                forward(self, upstream, body)

    serve(Fault)


def database(args):
    import subprocess
    cli = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../node_modules/dynalite/cli.js")
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    import ctypes
    import signal
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    set_death_signal = 1  # PR_SET_PDEATHSIG: the database ends with this process, however that ends
    node = subprocess.Popen(["node", cli, "--host", "127.0.0.1", "--port", str(port), "--createTableMs", "0"],
                            stdout=subprocess.PIPE, stdin=subprocess.DEVNULL,
                            preexec_fn=lambda: libc.prctl(set_death_signal, signal.SIGKILL))
    node.stdout.readline()
    print("port", port, flush=True)
    sys.stdin.read()
    node.kill()


def tls(args):
    import ssl
    import subprocess
    key, certificate = os.path.join(args.folder, "key.pem"), os.path.join(args.folder, "certificate.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                    "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out",
                    certificate], check=True, capture_output=True)

    class Plain(Handler):
        def do_POST(self):
            self.body()
            self.answer(200, {})

    server = Server(("127.0.0.1", 0), Plain)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("port", server.server_address[1], flush=True)
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    server.serve_forever()


def client(port):
    import botocore.session
    return botocore.session.get_session().create_client(
        "dynamodb", region_name="us-east-1", endpoint_url="http://127.0.0.1:%d" % port,
        aws_access_key_id=ACCESS_KEY, aws_secret_access_key=SECRET_KEY)


def tables(args):
    database = client(args.port)
    for name, key in (("KIVOfull", "Id"), ("KIVOUsers", "Email")):
        database.create_table(TableName=name, BillingMode="PAY_PER_REQUEST",
                              AttributeDefinitions=[{"AttributeName": key, "AttributeType": "S"}],
                              KeySchema=[{"AttributeName": key, "KeyType": "HASH"}])
        database.get_waiter("table_exists").wait(TableName=name, WaiterConfig={"Delay": 0.1})


def scan(args):
    pages = client(args.port).get_paginator("scan").paginate(TableName=args.table, ConsistentRead=True)
    for page in pages:
        for item in page["Items"]:
            print(json.dumps(item, sort_keys=True))


def user(args):
    import boto3
    table = boto3.resource(
        "dynamodb", region_name="us-east-1", endpoint_url="http://127.0.0.1:%d" % args.port,
        aws_access_key_id=ACCESS_KEY, aws_secret_access_key=SECRET_KEY).Table("KIVOUsers")
    item = table.get_item(Key={"Email": args.email}, ConsistentRead=True).get("Item")
    print(json.dumps(item, sort_keys=True))


def put(args):
    client(args.port).put_item(TableName="KIVOUsers", Item=json.load(sys.stdin))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    command = commands.add_parser("identity")
    command.add_argument("--lifetime", type=float, default=3600)
    command.add_argument("--port", type=int, default=0)
    command = commands.add_parser("verify")
    command.add_argument("upstream", type=int, nargs="?")
    command = commands.add_parser("fault")
    command.add_argument("upstream", type=int)
    command.add_argument("--mode-file", required=True)
    commands.add_parser("database")
    commands.add_parser("tls").add_argument("folder")
    for name in ("tables", "scan"):
        command = commands.add_parser(name)
        command.add_argument("port", type=int)
        if name == "scan":
            command.add_argument("table")
    commands.add_parser("put").add_argument("port", type=int)
    command = commands.add_parser("user")
    command.add_argument("port", type=int)
    command.add_argument("email")
    args = parser.parse_args()
    {"user": user, "put": put, "database": database, "tls": tls, "identity": identity, "verify": verify, "fault": fault, "tables": tables, "scan": scan}[args.command](args)


if __name__ == "__main__":
    main()
