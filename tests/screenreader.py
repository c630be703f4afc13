#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Vokaro under the Orca screen reader and checks what Orca says.

Everything runs in a private session: an X server (Xvfb), a D-Bus session
bus with its own accessibility bus, speech-dispatcher with a module that
appends each utterance to a file instead of speaking, and Orca with its own
settings folder. The keys are typed with xdotool, as a learner would press
them; the checks read the speech file.

A learner's own Orca is never touched: Orca refuses to start while another
process named "orca" runs, so the run then moves into a PID namespace of its
own (unshare), where no other process is seen, or is skipped (exit 77).

Usage: screenreader.py --vokaro PROGRAM --data FOLDER [--log FILE]
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
WAIT = 20.0  # seconds for Orca to say what a key brings
ATSPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Failure(Exception):
    pass


def other_orcas():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return found.stdout.split()


def in_own_namespace():
    """Runs this script again where no other Orca can be seen."""
    unshare = shutil.which("unshare")
    if not unshare:
        return SKIP
    command = [unshare, "--pid", "--fork", "--mount-proc"]
    if os.getuid() != 0:
        command[1:1] = ["--user", "--map-root-user"]
    env = dict(os.environ, VOKARO_SCREENREADER_NAMESPACE="1")
    result = subprocess.run(command + [sys.executable] + sys.argv, env=env)
    return result.returncode


def accepted_pasts(data, infinitive):
    """The simple pasts of a verb as the verb files hold them."""
    for name in ("regular.txt", "irregular.txt"):
        with open(os.path.join(data, name), encoding="latin-1") as lines:
            for line in lines:
                if line[:25].strip().rstrip("*") == infinitive:
                    return [form for form in line[25:50].strip().split(",") if form]
    raise Failure("no verb %r in the verb files" % infinitive)


def infinitives(data):
    found = set()
    for name in ("regular.txt", "irregular.txt"):
        with open(os.path.join(data, name), encoding="latin-1") as lines:
            found.update(line[:25].strip().rstrip("*") for line in lines if line.strip())
    return found


class Session:
    """The private desktop: X, D-Bus, the accessibility bus, speech, Orca."""

    def __init__(self, folder):
        self.folder = folder
        self.processes = []
        self.speech = os.path.join(folder, "speech.log")
        home = os.path.join(folder, "home")
        run = os.path.join(folder, "run")
        for path in (home, run, os.path.join(folder, "speechd", "modules"), os.path.join(folder, "log")):
            os.makedirs(path, mode=0o700, exist_ok=True)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": run,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "LANG": "C.UTF-8",
            "SPEECHD_ADDRESS": "unix_socket:" + os.path.join(run, "speechd.sock"),
        }
        open(self.speech, "w").close()

    def start(self, command, name, **kwargs):
        log = open(os.path.join(self.folder, "log", name + ".log"), "w")
        # A group of its own, so the helpers it starts go with it.
        process = subprocess.Popen(command, env=self.env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True,
                                   **kwargs)
        self.processes.append(process)
        return process

    def open(self):
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], "xvfb",
                   pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as display:
            self.env["DISPLAY"] = ":" + display.readline().strip()

        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                             env=self.env, capture_output=True, text=True, check=True).stdout.split("\n")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
        self.bus_pid = int(bus[1])

        self.write_speech_config()
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir",
                    os.path.join(self.folder, "speechd"), "--socket-path", os.path.join(self.env["XDG_RUNTIME_DIR"],
                                                                                       "speechd.sock"),
                    "--log-dir", os.path.join(self.folder, "log")], "speechd")
        self.start([ATSPI_LAUNCHER, "--launch-immediately"], "atspi")
        time.sleep(1)
        if other_orcas():
            raise Failure("another Orca runs here; not starting one beside it")
        self.start(["orca", "--user-prefs", os.path.join(self.folder, "orca")], "orca")
        self.wait_for(r"Screen reader on", 0, "Orca to start")

    def write_speech_config(self):
        speechd = os.path.join(self.folder, "speechd")
        with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
            conf.write('LogLevel 3\nDefaultVolume 100\nAddModule "file" "sd_generic" "file.conf"\n'
                       'DefaultModule file\nDefaultLanguage "en"\n'
                       # No sound card here; the module never plays anything.
                       'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
        with open(os.path.join(speechd, "modules", "file.conf"), "w") as conf:
            conf.write('GenericExecuteSynth "printf \'%%s\\\\n\' \\\'$DATA\\\' >> %s"\n' % self.speech)
            conf.write('GenericLanguage "en" "en" "utf-8"\nAddVoice "en" "MALE1" "file"\nDefaultVoice "file"\n')

    def close(self):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
        if getattr(self, "bus_pid", None):
            try:
                os.kill(self.bus_pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

    def said(self):
        with open(self.speech, encoding="utf-8", errors="replace") as speech:
            return speech.read()

    def wait_for(self, pattern, since, what):
        """The first match of pattern in what was said after offset since."""
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            match = re.search(pattern, self.said()[since:], re.S)
            if match:
                return match
            time.sleep(0.1)
        raise Failure("Orca did not say %s (/%s/) after:\n%s" % (what, pattern, self.said()[since:]))

    def keys(self, *keys):
        """Presses the keys; returns the offset of the speech before them."""
        since = len(self.said())
        for key in keys:
            if key.startswith("type:"):
                self.xdotool("type", "--delay", "50", key[5:])
            else:
                self.xdotool("key", key)
            time.sleep(0.3)
        return since

    def xdotool(self, *arguments):
        subprocess.run(["xdotool"] + list(arguments), env=self.env, check=True, capture_output=True)

    def focus_window(self, name):
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", name], env=self.env,
                                capture_output=True, text=True, check=True, timeout=WAIT).stdout.split()[0]
        self.xdotool("windowfocus", "--sync", window)


def drive(session, program, data, work):
    """The learner's run; each step checks the words Orca says."""
    for name in os.listdir(data):
        if os.path.isfile(os.path.join(data, name)):
            shutil.copy(os.path.join(data, name), work)
    env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               ASAN_OPTIONS="detect_leaks=0")
    # A record with one verb in review, answered right just now: not due.
    record = os.path.join(session.env["XDG_DATA_HOME"], "vokaro")
    os.makedirs(record, exist_ok=True)
    now = time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime())
    with open(os.path.join(record, "record.json"), "w") as out:
        out.write('{"version":2,"verbs":{"go":{"asked":{"conjugation":1,"review":1},"missed":{"conjugation":1},'
                  '"box":2,"last":"%s","stability":2.3065,"difficulty":6.4133,"interval":2}},"history":[]}\n' % now)
    log = open(os.path.join(session.folder, "log", "vokaro.log"), "w")
    session.processes.append(
        subprocess.Popen([program], cwd=work, env=env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True))
    session.focus_window("Orvelle")
    session.wait_for(r"Start push button", 0, "the main button")
    known = infinitives(data)

    # Review mistakes with nothing due yet: the box says which verb is next.
    since = session.keys("F10", "m")
    session.wait_for(r"No verb is due for review now: the next one, go, is due on \S+ at \S+\.", since,
                     "when the next review is due")
    # Without a window manager nothing gives the main window the focus back.
    since = session.keys("Return")
    session.focus_window("Orvelle")
    session.wait_for(r"Start push button", since, "the main button after the box")

    # The conjugation test: the question is said with the box that has the focus.
    since = session.keys("space")
    infinitive = session.wait_for(r"Simple past of (\S+) text", since, "the infinitive asked").group(1)
    if infinitive not in known:
        raise Failure("the infinitive said, %r, is no verb of the files" % infinitive)
    # A wrong answer: "wrong" and the accepted simple past, without moving.
    since = session.keys("type:xx", "Return", "type:yy", "Return")
    verdict = session.wait_for(r"Wrong\.\s*Simple past: ([^.]+)\.", since, "the verdict").group(1)
    pasts = accepted_pasts(data, infinitive)
    if verdict.split(", ") != pasts:
        raise Failure("the simple past said, %r, is not the accepted %r" % (verdict, pasts))
    # The next question.
    since = session.keys("space")
    second = session.wait_for(r"Simple past of (\S+) text", since, "the next infinitive").group(1)
    if second == infinitive or second not in known:
        raise Failure("the next question, %r, is not a new verb" % second)

    # The yes/no test: the three forms on the Correct button, then a verdict.
    since = session.keys("F10", "y")
    session.wait_for(r"Start push button", since, "the main button of the yes/no test")
    since = session.keys("space")
    forms = session.wait_for(r"Correct push button.\s*(\S+) \u2013 (\S+) \u2013 (\S+): right or wrong\?", since,
                             "the three forms to judge").groups()
    if forms[0] not in known:
        raise Failure("the infinitive shown, %r, is no verb of the files" % forms[0])
    since = session.keys("space")
    session.wait_for(r"(Right|Wrong)\.", since, "the yes/no verdict")

    # Help opens on its text, which is read from its first line.
    with open(os.path.join(data, "help.txt"), encoding="utf-8", errors="replace") as help_text:
        first_line = help_text.readline().strip()
    since = session.keys("F1")
    session.wait_for(r"Help text.*?" + re.escape(first_line), since, "the first line of the help")
    # The caret reads on line by line: the blank second line, then the third.
    with open(os.path.join(data, "help.txt"), encoding="utf-8", errors="replace") as help_text:
        third_line = help_text.read().split("\n")[2].strip()
    since = session.keys("Down", "Down")
    session.wait_for(r"blank.*?" + re.escape(third_line), since, "the help's third line at the caret")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--vokaro", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--log", help="keep what Orca said in this file")
    args = parser.parse_args()

    for tool in ("Xvfb", "dbus-daemon", "speech-dispatcher", "orca", "xdotool", "pgrep", ATSPI_LAUNCHER):
        if not shutil.which(tool):
            print("screenreader: %s is missing (scripts/deps.sh installs it)" % tool)
            return SKIP
    if other_orcas():
        if os.environ.get("VOKARO_SCREENREADER_NAMESPACE"):
            return SKIP
        print("screenreader: an Orca runs already; running in a PID namespace of its own")
        return in_own_namespace()

    folder = tempfile.mkdtemp(prefix="vokaro-screenreader-")
    session = Session(folder)
    work = os.path.join(folder, "data")
    os.makedirs(work)
    try:
        session.open()
        drive(session, os.path.abspath(args.vokaro), os.path.abspath(args.data), work)
        print("screenreader: Orca said when the next review is due, every question, verdict and the help")
        return 0
    except (Failure, subprocess.SubprocessError) as failure:
        print("screenreader: FAILED: %s" % failure)
        return 1
    finally:
        session.close()
        if args.log:
            shutil.copy(session.speech, args.log)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
