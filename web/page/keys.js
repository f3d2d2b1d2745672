// Keys as the PC keyboard gives them (ch + 256 * scan, web/README.md), from
// the browser's keyboard events on the emulated screen and from the text a
// terminal emulator sends; and the PC's character set, code page 437, in
// both directions, from the table of the picture module (the one quirn uses
// at a UTF-8 terminal).
"use strict";

const SCAN = 256;
const KEY_ENTER = 13;
const KEY_BACKSPACE = 8;
const KEY_TAB = 9;
const KEY_ESCAPE = 27;
// The NUL key (Ctrl-2): no character, scan code 3.
const KEY_NUL = 3 * SCAN;
const FIRST_PRINTABLE = 32;
const DEL = 127;
const FIRST_PC_CHARACTER = 128;
const LAST_PC_CHARACTER = 254;

// The extended keys by the browser's key names, as scan codes.
const SCAN_CODES = {
  F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
  Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77, End: 79,
  ArrowDown: 80, PageDown: 81, Insert: 82, Delete: 83,
};

// What a terminal emulator sends for those keys (xterm's sequences).
const TERMINAL_SEQUENCES = {
  "\x1bOP": "F1", "\x1bOQ": "F2", "\x1bOR": "F3", "\x1bOS": "F4",
  "\x1b[15~": "F5", "\x1b[17~": "F6", "\x1b[18~": "F7", "\x1b[19~": "F8",
  "\x1b[20~": "F9", "\x1b[21~": "F10",
  "\x1b[H": "Home", "\x1bOH": "Home", "\x1b[1~": "Home",
  "\x1b[A": "ArrowUp", "\x1bOA": "ArrowUp", "\x1b[5~": "PageUp",
  "\x1b[D": "ArrowLeft", "\x1bOD": "ArrowLeft", "\x1b[C": "ArrowRight", "\x1bOC": "ArrowRight",
  "\x1b[F": "End", "\x1bOF": "End", "\x1b[4~": "End",
  "\x1b[B": "ArrowDown", "\x1bOB": "ArrowDown", "\x1b[6~": "PageDown",
  "\x1b[2~": "Insert", "\x1b[3~": "Delete",
};

class CharacterSet {
  // picture: the picture module (its Unicode table).
  constructor(picture) {
    const table = picture._picture_unicode() / 2;
    this.unicode = Array.from(picture.HEAPU16.subarray(table, table + 256));
    this.codes = new Map();
    for (let code = FIRST_PC_CHARACTER; code <= LAST_PC_CHARACTER; code++) {
      const ch = String.fromCharCode(this.unicode[code]);
      if (!this.codes.has(ch)) this.codes.set(ch, code);
    }
  }

  // The code of one typed character: ASCII as it is, others through the
  // table; undefined when the PC has no such character.
  codeOf(ch) {
    const unicode = ch.codePointAt(0);
    if (unicode < FIRST_PC_CHARACTER) return unicode;
    return this.codes.get(ch);
  }

  // Bytes written to a terminal: the PC's characters above ASCII as their
  // glyphs; control codes and ASCII as they are.
  decode(bytes) {
    let text = "";
    for (const byte of bytes)
      text += byte < FIRST_PC_CHARACTER ? String.fromCharCode(byte) : String.fromCharCode(this.unicode[byte]);
    return text;
  }

  // Text typed or pasted as keys: any line end is one Enter; characters
  // the PC lacks are left out.
  keysOfText(text) {
    const keys = [];
    const normalized = text.replace(/\r\n?/g, "\n");
    for (const ch of normalized) {
      if (ch === "\n") keys.push(KEY_ENTER);
      else if (ch === "\t") keys.push(KEY_TAB);
      else {
        const code = this.codeOf(ch);
        if (code !== undefined && code >= FIRST_PRINTABLE && code !== DEL) keys.push(code);
      }
    }
    return keys;
  }

  // A browser keyboard event on the emulated screen as a key, or undefined
  // when the PC keyboard has no such key (the browser keeps the event).
  keyOfEvent(event) {
    const printable = [...event.key].length === 1;
    if (event.metaKey || (event.altKey && !event.ctrlKey)) return undefined;
    // AltGr comes as Ctrl and Alt together: its characters are typed text.
    if (event.ctrlKey && !(event.altKey && printable)) {
      if (event.key === "2" || event.key === "@") return KEY_NUL;
      if (/^[a-zA-Z]$/.test(event.key)) return event.key.toUpperCase().charCodeAt(0) - 64;
      return undefined;
    }
    switch (event.key) {
      case "Enter": return KEY_ENTER;
      case "Backspace": return KEY_BACKSPACE;
      case "Tab": return KEY_TAB;
      case "Escape": return KEY_ESCAPE;
    }
    if (event.key in SCAN_CODES) return SCAN_CODES[event.key] * SCAN;
    if (printable) return this.codeOf(event.key);
    return undefined;
  }

  // What a terminal emulator sends (one key or a paste) as keys: Enter
  // comes as a carriage return, Backspace as DEL (the PC's 8), the extended
  // keys as escape sequences, control codes as they are.
  keysOfTerminal(data) {
    if (data in TERMINAL_SEQUENCES) return [SCAN_CODES[TERMINAL_SEQUENCES[data]] * SCAN];
    const keys = [];
    for (const ch of data.replace(/\r\n/g, "\r")) {
      const unicode = ch.codePointAt(0);
      if (unicode === DEL) keys.push(KEY_BACKSPACE);
      else if (unicode === 10) keys.push(KEY_ENTER);
      else if (unicode < FIRST_PRINTABLE) keys.push(unicode);
      else {
        const code = this.codeOf(ch);
        if (code !== undefined) keys.push(code);
      }
    }
    return keys;
  }
}
