#!/usr/bin/python3
"""impressao-pedido-export --mail against a private SMTP server.

The server (aiosmtpd) listens on 127.0.0.1 on a free port, offers STARTTLS
with a certificate made here by openssl and takes a login; every message it
receives is parsed back with Python's email module. Usage:
    smtp_export_test.py EXPORT DEMO_DB
"""

import email
import logging
import email.policy
import os
import socket
import stat
import subprocess
import sys
import tempfile
import time
import unittest

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

EXPORT = DEMO_DB = None
USER, PASSWORD = "loja", "s3nh@-Secreta"
# A frozen clock a minute on, within the certificates made at the start.
FROZEN = time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(time.time() + 60))
SUBJECT_PT = "Consignação Nro: 123 – Comercial São João Materiais Ltda."
CUSTOMER = "compras@horizonte.com.br"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def make_certificate(folder, name, host):
    key, cert = os.path.join(folder, name + ".key"), os.path.join(folder, name + ".pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                    "-days", "1", "-subj", "/CN=" + host, "-addext", "subjectAltName=" + host],
                   check=True, capture_output=True)
    return key, cert


class Recorder:
    def __init__(self):
        self.messages = []

    async def handle_DATA(self, server, session, envelope):
        self.messages.append((envelope.mail_from, list(envelope.rcpt_tos), envelope.original_content))
        return "250 OK"


def check_login(server, session, envelope, mechanism, auth_data):
    ok = auth_data.login == USER.encode() and auth_data.password == PASSWORD.encode()
    return AuthResult(success=ok, handled=False)


def start_server(key, cert):
    import ssl
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    recorder = Recorder()
    controller = Controller(recorder, hostname="127.0.0.1", port=free_port(), tls_context=context,
                            require_starttls=True, auth_required=True, auth_require_tls=True,
                            authenticator=check_login)
    controller.start()
    return controller, recorder


class MailExport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.folder = cls.scratch.name
        cls.demo = os.path.join(cls.folder, "demo")
        os.mkdir(cls.demo)
        subprocess.run([DEMO_DB, cls.demo], check=True, capture_output=True)
        key, cls.cert = make_certificate(cls.folder, "right", "IP:127.0.0.1")
        wrong_key, cls.wrong_cert = make_certificate(cls.folder, "wrong", "DNS:wrong.example")
        cls.controller, cls.recorder = start_server(key, cls.cert)
        cls.wrong_controller, cls.wrong_recorder = start_server(wrong_key, cls.wrong_cert)
        cls.password_file = os.path.join(cls.folder, "password")
        with open(cls.password_file, "w") as out:
            out.write(PASSWORD + "\n")
        os.chmod(cls.password_file, 0o600)

    @classmethod
    def tearDownClass(cls):
        cls.controller.stop()
        cls.wrong_controller.stop()
        cls.scratch.cleanup()

    def setUp(self):
        self.recorder.messages.clear()
        self.config = tempfile.mkdtemp(dir=self.folder)
        self.write_settings()

    def write_settings(self, **changes):
        settings = {"server": "127.0.0.1", "port": str(self.controller.port), "security": "starttls",
                    "user": USER, "from": "vendas@saojoao.com.br", "reply-to": "gerencia@saojoao.com.br",
                    "password-file": self.password_file, "ca-file": self.cert}
        settings.update(changes)
        os.makedirs(os.path.join(self.config, "impressao-pedido"), exist_ok=True)
        with open(os.path.join(self.config, "impressao-pedido", "mail.ini"), "w") as out:
            out.write("# the shop's server\n[smtp]\n")
            out.writelines(f"{key} = {value}\n" for key, value in settings.items() if value is not None)

    def run_export(self, *arguments, lang="pt_BR.UTF-8", **more_environment):
        environment = dict(os.environ, **more_environment, XDG_CONFIG_HOME=self.config, LANG=lang, LC_ALL=lang,
                           QT_QPA_PLATFORM="offscreen", FAKETIME=FROZEN, NO_FAKE_STAT="1",
                           FAKETIME_DONT_FAKE_MONOTONIC="1",
                           LD_PRELOAD="/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1")
        started = time.monotonic()
        done = subprocess.run([EXPORT, "--data", self.demo, *arguments], env=environment, capture_output=True,
                              text=True, timeout=90)
        return done.returncode, done.stderr, time.monotonic() - started

    def received(self):
        self.assertEqual(len(self.recorder.messages), 1)
        sender, recipients, content = self.recorder.messages[0]
        return sender, recipients, email.message_from_bytes(content, policy=email.policy.default)

    def test_the_customer_gets_the_note_as_the_export_writes_it_with_its_fonts(self):
        status, errors, _ = self.run_export("--mail", "123")
        self.assertEqual((status, errors), (0, ""))
        sender, recipients, message = self.received()
        self.assertEqual(sender, "vendas@saojoao.com.br")
        self.assertEqual(recipients, [CUSTOMER])
        self.assertEqual(message["To"], CUSTOMER)
        self.assertEqual(message["From"].addresses[0].addr_spec, "vendas@saojoao.com.br")
        self.assertEqual(message["From"].addresses[0].display_name, "Comercial São João Materiais Ltda.")
        self.assertEqual(message["Reply-To"], "gerencia@saojoao.com.br")
        self.assertEqual(message["Subject"], SUBJECT_PT)
        self.assertEqual(message["Date"].datetime.strftime("%Y-%m-%d %H:%M:%S"), FROZEN)
        self.assertRegex(message["Message-ID"], r"^<[^<>@\s]+@saojoao\.com\.br>$")
        body = message.get_body(("plain",)).get_content()
        self.assertIn("nota de consignação do pedido 123", body)
        attachments = list(message.iter_attachments())
        self.assertEqual(len(attachments), 1)
        self.assertEqual(attachments[0].get_content_type(), "application/pdf")
        self.assertEqual(attachments[0].get_filename(), "Consignação 123.pdf")
        written = os.path.join(self.folder, "note.pdf")
        status, errors, _ = self.run_export("--embed-fonts", "123", written)
        self.assertEqual(status, 0, errors)
        with open(written, "rb") as pdf:
            self.assertEqual(attachments[0].get_content(), pdf.read())

    def test_the_raw_subject_and_file_name_are_encoded(self):
        self.assertEqual(self.run_export("--mail", "123")[0], 0)
        raw = self.recorder.messages[0][2]
        headers = raw.split(b"\r\n\r\n", 1)[0]
        self.assertIn(b"Subject: =?UTF-8?B?", headers)
        self.assertIn(b"filename*=UTF-8''Consigna%C3%A7%C3%A3o%20123.pdf", raw)
        self.assertTrue(all(byte < 0x80 for byte in raw), "the message holds bytes beyond ASCII")

    def test_to_replaces_the_customer_and_texts_follow_the_language(self):
        status, errors, _ = self.run_export("--mail", "--to", "a@example.com; b@example.org", "123",
                                            lang="en_US.UTF-8")
        self.assertEqual((status, errors), (0, ""))
        _, recipients, message = self.received()
        self.assertEqual(recipients, ["a@example.com", "b@example.org"])
        self.assertEqual(message["Subject"], "Consignment note No: 123 – Comercial São João Materiais Ltda.")

    def test_the_password_comes_from_the_secret_store(self):
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            self.skipTest("needs a session bus with a Secret Service: run under with-session.sh --keyring")
        subprocess.run(["secret-tool", "store", "--label=SMTP da loja", "service", "impressao-pedido-smtp",
                        "server", "127.0.0.1", "user", USER], input=PASSWORD.encode(), check=True, timeout=30)
        self.write_settings(**{"password-file": None})
        status, errors, _ = self.run_export("--mail", "123")
        self.assertEqual((status, errors), (0, ""))
        self.assertEqual(self.received()[1], [CUSTOMER])

        self.write_settings(**{"password-file": None, "user": "outro"})
        status, errors, _ = self.run_export("--mail", "123")
        self.assertEqual(status, 1)
        self.assertIn(f"mail server 127.0.0.1:{self.controller.port}: the secret store holds no password for user outro",
                      errors)
        self.assertEqual(len(self.recorder.messages), 1)

    def test_nothing_to_send_to_or_no_order_is_status_2(self):
        for arguments, said in [(["--mail", "202"], "no e-mail address"),
                                (["--mail", "999999"], "Pedido Não Encontrado!"),
                                (["--mail", "--to", " ; ", "123"], "no e-mail address")]:
            with self.subTest(arguments=arguments):
                status, errors, _ = self.run_export(*arguments)
                self.assertEqual(status, 2)
                self.assertIn(said, errors)
        self.assertEqual(self.recorder.messages, [])

    def test_options_that_do_not_go_together_are_refused(self):
        out = os.path.join(self.folder, "unused.pdf")
        for arguments, said in ((["--mail", "--print", "123"], "--print and --mail do not go together."),
                                (["--mail", "123", out], "Expected ORDER only with --mail."),
                                (["--to", "a@example.com", "123", out], "--to goes with --mail only.")):
            with self.subTest(arguments=arguments):
                status, errors, _ = self.run_export(*arguments, lang="en_US.UTF-8")
                self.assertEqual(status, 1)
                self.assertTrue(errors.startswith(said), errors)
        self.assertFalse(os.path.exists(out))
        self.assertEqual(self.recorder.messages, [])

    def test_failures_are_one_line_naming_the_server_and_the_reason(self):
        down = free_port()
        # A server that takes the connection and never says a word.
        silent = socket.socket()
        silent.bind(("127.0.0.1", 0))
        silent.listen()
        self.addCleanup(silent.close)
        other_user = tempfile.NamedTemporaryFile(dir=self.folder, delete=False)
        other_user.write(PASSWORD.encode())
        other_user.close()
        os.chmod(other_user.name, 0o644)
        wrong = os.path.join(self.folder, "wrong-password")
        with open(wrong, "w") as out:
            out.write("not-the-password\n")
        os.chmod(wrong, 0o600)
        port = str(self.controller.port)
        cases = [
            ({"password-file": wrong}, f"127.0.0.1:{port}", "Login denied"),
            ({"port": str(down)}, f"127.0.0.1:{down}", "Couldn't connect"),
            ({"port": str(silent.getsockname()[1]), "timeout": "2"}, f"127.0.0.1:{silent.getsockname()[1]}",
             "Timeout was reached"),
            ({"port": str(self.wrong_controller.port), "ca-file": self.wrong_cert},
             f"127.0.0.1:{self.wrong_controller.port}", "certificate"),
            ({"ca-file": None}, f"127.0.0.1:{port}", "certificate"),
            ({"server": "smtp.example.com", "security": "none"}, "smtp.example.com", "only for a server on this machine"),
            ({"password-file": other_user.name}, f"127.0.0.1:{port}", "open to other users"),
            ({"password": "x"}, "mail.ini", "does not belong in this file"),
        ]
        for changes, server, reason in cases:
            with self.subTest(changes=changes):
                self.write_settings(**changes)
                status, errors, seconds = self.run_export("--mail", "123")
                self.assertEqual(status, 1)
                self.assertEqual(errors.count("\n"), 1, errors)
                self.assertIn(server, errors)
                self.assertIn(reason, errors)
                self.assertNotIn(PASSWORD, errors)
                self.assertLess(seconds, 30)
                print("   ", errors.strip())
        self.assertEqual(self.recorder.messages, [])
        self.assertEqual(self.wrong_recorder.messages, [])

    def test_a_damaged_mail_library_is_a_clear_error_and_nothing_is_sent(self):
        # The loader finds these first; an export without --mail never opens them.
        damaged = tempfile.mkdtemp(dir=self.folder)
        for name in ("libcurl.so.4", "libsecret-1.so.0"):
            with open(os.path.join(damaged, name), "w") as out:
                out.write("not a library\n")
        status, errors, _ = self.run_export("123", os.path.join(self.folder, "123.pdf"), LD_LIBRARY_PATH=damaged)
        self.assertEqual((status, errors), (0, ""))
        port = str(self.controller.port)
        cases = [
            ({}, "libcurl.so.4, which mail through a server needs, cannot be loaded", "(package libcurl4)"),
            ({"password-file": None}, "libsecret-1.so.0, which the secret store needs, cannot be loaded",
             "(package libsecret-1-0)"),
        ]
        for changes, said, package in cases:
            with self.subTest(changes=changes):
                self.write_settings(**changes)
                status, errors, _ = self.run_export("--mail", "123", LD_LIBRARY_PATH=damaged)
                self.assertEqual(status, 1)
                self.assertEqual(errors.count("\n"), 1, errors)
                self.assertIn(f"mail server 127.0.0.1:{port}: {said}", errors)
                self.assertIn(package, errors)
        self.assertEqual(self.recorder.messages, [])


if __name__ == "__main__":
    # The server's own tracebacks for the refused handshakes would only be noise.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    import warnings
    warnings.simplefilter("ignore", DeprecationWarning)
    EXPORT, DEMO_DB = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
