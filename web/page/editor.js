// The editor beside the screen: one file of the program's file system in
// CodeMirror (Lisp highlighting, bracket matching, indentation). Run saves
// the file, hands it to the running program and types (load "NAME") at its
// prompt; Stop sends the abort key; Share makes a link that carries the
// program, and a page opened with such a link has it in the editor. The
// file panel's Edit buttons and the example gallery open files here.
//
// The keyboard: the editor's keys stay in the editor and the screen's go
// to the program (pc.js listens on the screen alone); the break keys typed
// anywhere else on the page reach the program while it computes.
import {
  basicSetup, commonLisp, EditorState, EditorView, indentWithTab, keymap, StreamLanguage,
} from "./vendor/codemirror/codemirror.js";
import { showGallery } from "./gallery.js";
import { LINK_WARNING_LENGTH, linkOf, programOf } from "./share.js";

// The PC's break keys: Ctrl-B a break loop, Ctrl-C (the abort key) the top
// level; by the letter typed with Ctrl.
const KEY_ABORT = 3;
const BREAK_KEYS = { b: 2, c: KEY_ABORT };
// Written into a file for a character the PC's code page lacks.
const UNKNOWN_CHARACTER = "?".charCodeAt(0);
// The editor's file when no link gives one and none was open before.
const FIRST_FILE = "program.lsp";
const FIRST_TEXT = `; ${FIRST_FILE} - write a program here and Run it.
(defun greet (name)
  (princ "Hello, ")
  (princ name)
  (terpri))

(greet "world")
`;
// Where the page remembers which file the editor had open.
const LAST_FILE_KEY = "quirn-editor-file";

// A file name as a Lisp string, for (load "NAME").
function lispString(text) {
  return `"${text.replace(/[\\"]/g, "\\$&")}"`;
}

function sameBytes(a, b) {
  return a.length === b.length && a.every((byte, i) => byte === b[i]);
}

// The file opened last, remembered where the browser lets the page keep it
// (it may refuse: storage disabled, a private window).
function rememberedFile() {
  try {
    return localStorage.getItem(LAST_FILE_KEY);
  } catch (error) {
    return null;
  }
}

function rememberFile(name) {
  try {
    localStorage.setItem(LAST_FILE_KEY, name);
  } catch (error) {
    // Nothing is remembered.
  }
}

class Editor {
  // quirn: window.quirn, the opened session with its character set and the
  // function that gives the keyboard to the screen.
  constructor(quirn) {
    this.session = quirn.session;
    this.charset = quirn.charset;
    this.focusScreen = quirn.focus;
    this.nameField = document.getElementById("file-name");
    this.status = document.getElementById("editor-status");
    this.crlf = false;           // the file's lines end in CR LF
    this.savedText = null;       // the text as opened or saved last
    this.view = new EditorView({ parent: document.getElementById("code"), state: this.stateOf("") });
    this.runButton = this.control("run", () => this.run());
    this.control("stop", () => this.stop());
    this.control("save", () => this.save());
    this.control("share", () => this.share());
    this.control("copy-link", () => this.copyLink());
  }

  control(id, action) {
    const button = document.getElementById(id);
    button.addEventListener("click", action);
    return button;
  }

  stateOf(text) {
    const commands = [
      indentWithTab,
      { key: "Mod-Enter", run: () => (this.run(), true) },
      { key: "Mod-s", run: () => (this.save(), true) },
    ];
    return EditorState.create({
      doc: text,
      extensions: [basicSetup, keymap.of(commands), StreamLanguage.define(commonLisp),
                   EditorView.contentAttributes.of({ "aria-label": "program text" })],
    });
  }

  get name() {
    return this.nameField.value.trim();
  }

  get text() {
    return this.view.state.doc.toString();
  }

  say(text) {
    this.status.textContent = text;
  }

  // The text as the file's bytes: the PC's code page, the file's line ends.
  bytes() {
    const text = this.crlf ? this.text.replace(/\n/g, "\r\n") : this.text;
    return Uint8Array.from(text, (ch) => this.charset.codeOf(ch) ?? UNKNOWN_CHARACTER);
  }

  // Opens a text as the named file, keeping the edits of the file open
  // before, if any, in that file.
  async open(name, text) {
    await this.saveChanges();
    this.nameField.value = name;
    this.crlf = /\r\n/.test(text);
    this.view.setState(this.stateOf(text));
    this.savedText = this.text;
    rememberFile(name);
  }

  // Opens a file of the program's file system; false when there is none
  // of that name.
  async openFile(name) {
    const file = this.session.files.get(name);
    if (file === undefined) return false;
    await this.open(name, this.charset.decode(file.data));
    this.say("");
    return true;
  }

  async saveChanges() {
    if (this.savedText !== null && this.text !== this.savedText && this.name !== "") await this.save();
  }

  named() {
    if (this.name === "") this.say("Give the file a name first.");
    return this.name !== "";
  }

  // Keeps the file in the browser and hands it to the running program;
  // a file as the program already has it is left as it is. False when the
  // file has no name.
  async save() {
    if (!this.named()) return false;
    const name = this.name;
    const data = this.bytes();
    this.savedText = this.text;
    rememberFile(name);
    const file = this.session.files.get(name);
    if (file === undefined || !sameBytes(file.data, data)) await this.session.upload(name, data);
    return true;
  }

  // Saves the file and loads it at the program's prompt. A program that
  // is not at its prompt (it computes, or waits for a key of its own) gets
  // the abort key first; one that has ended is started again.
  async run() {
    if (this.runButton.disabled || !this.named()) return;
    this.runButton.disabled = true;
    try {
      const session = this.session;
      if (session.running && !session.atPrompt) session.sendKeys([KEY_ABORT]);
      await session.until((s) => s.idle || !s.running);
      if (!session.running) {
        session.start();
        await session.until((s) => s.idle || !s.running);
      }
      if (!session.running) {
        this.say("The program could not be started.");
        return;
      }
      await this.save();
      session.sendKeys(this.charset.keysOfText(`(load ${lispString(this.name)})\n`));
      this.say("");
      this.focusScreen();
    } finally {
      this.runButton.disabled = false;
    }
  }

  stop() {
    if (!this.session.running) {
      this.say("The program is not running: Run starts it again.");
      return;
    }
    this.session.sendKeys([KEY_ABORT]);
    this.focusScreen();
  }

  async share() {
    const link = await linkOf(this.text, this.name || FIRST_FILE);
    const field = document.getElementById("share-link");
    field.value = link;
    document.getElementById("share-box").hidden = false;
    field.select();
    this.say(link.length > LINK_WARNING_LENGTH
      ? `This link is ${link.length} characters long, more than ${LINK_WARNING_LENGTH}: it may be cut short on ` +
        "its way, and then it opens the page without the program. Download the file and send it instead."
      : `A link of ${link.length} characters that opens this program in the editor.`);
  }

  async copyLink() {
    const field = document.getElementById("share-link");
    field.select();
    try {
      await navigator.clipboard.writeText(field.value);
      this.say("The link is copied.");
    } catch (error) {
      this.say("The browser refused the clipboard: copy the selected link yourself.");
    }
  }

  // Opens the program of the page's link, if it has one; false if not.
  async openLink() {
    let program;
    try {
      program = await programOf(location.hash);
    } catch (error) {
      this.say("The program in this page's link cannot be read: the link is damaged or was cut short on its way.");
      return false;
    }
    if (program === null) return false;
    await this.open(program.name, program.text);
    this.say(`${program.name} comes from the link: Run runs it.`);
    return true;
  }

  async openFirst() {
    if (await this.openLink()) return;
    if (await this.openFile(rememberedFile() || FIRST_FILE)) return;
    await this.open(FIRST_FILE, FIRST_TEXT);
  }
}

// The break keys typed outside the screen (whose own keys go to the
// program already) reach the program while it computes; the editor keeps
// them too (Ctrl-C still copies).
function passBreakKeys(session) {
  const screen = document.getElementById("screen");
  document.addEventListener("keydown", (event) => {
    if (event.target === screen || !event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return;
    const key = BREAK_KEYS[event.key.toLowerCase()];
    if (key !== undefined && session.running && !session.waiting) session.sendKeys([key]);
  }, true);
}

// window.quirn once the session is open.
function openedSession() {
  return new Promise((resolve) => {
    if (window.quirn && window.quirn.opened) resolve(window.quirn);
    else document.addEventListener(SESSION_OPENED, () => resolve(window.quirn), { once: true });
  });
}

async function startEditor() {
  const quirn = await openedSession();
  const editor = new Editor(quirn);
  quirn.editor = editor;
  passBreakKeys(quirn.session);
  quirn.panel.setEditHandler((name) => editor.openFile(name));
  window.addEventListener("hashchange", () => editor.openLink());
  await Promise.all([editor.openFirst(), showGallery(editor)]);
}

startEditor();
