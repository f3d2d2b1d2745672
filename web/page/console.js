// The console build's page: quirn in its worker, its dialogue in a
// terminal emulator (xterm.js, vendored into the site). Output bytes are
// the PC's character set: those above ASCII are shown as their Unicode
// glyphs, and a newline (a line feed alone, as on Linux) starts a new line.
// What the terminal sends becomes the PC's keys.
"use strict";

const TERMINAL_COLUMNS = 80;
const TERMINAL_ROWS = 25;

async function startConsole() {
  const picture = await createQuirnPicture();
  const charset = new CharacterSet(picture);
  const terminal = new Terminal({
    cols: TERMINAL_COLUMNS,
    rows: TERMINAL_ROWS,
    convertEol: true,
    cursorBlink: true,
    fontFamily: "monospace",
    scrollback: 1000,
  });
  terminal.open(document.getElementById("terminal"));
  const focus = () => terminal.focus();
  const session = await openSession("quirn", { output: (bytes) => terminal.write(charset.decode(bytes)) },
                                    charset, focus);
  window.quirn.terminal = terminal;
  terminal.onData((data) => session.sendKeys(charset.keysOfTerminal(data)));
}

startConsole();
