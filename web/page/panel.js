// The file panel under the program: the files of its file system (download
// any of them, open them in the page's editor where it has one, forget those
// kept in the browser), uploading files, text pasted as keystrokes, a new
// start, and a status line.
"use strict";

// The panel's controls, filled into the page's <section id="files">; its
// data-example attribute names the example the hint suggests.
function panelMarkup(example) {
  return `
    <h2>Files</h2>
    <p>The examples and <code>init.lsp</code> are in the program's directory:
    <code>(load "${example}")</code>. Files the program writes (<code>OPENO</code>,
    <code>TRANSCRIPT</code>) and files you upload are kept in this browser.</p>
    <table id="file-list"></table>
    <p>
      <label>Upload a file: <input type="file" id="upload" accept=".lsp,.txt,text/plain" multiple></label>
      <button id="restart">Start again</button>
    </p>
    <p>
      <textarea id="paste-text" rows="4" cols="60" placeholder="Text to type into the program"></textarea>
      <button id="paste">Type it</button>
    </p>
    <p id="status" role="status"></p>`;
}

class FilePanel {
  // session: the Session; keysOfText: text -> keys; focus: gives the
  // keyboard back to the program.
  constructor(session, keysOfText, focus) {
    const section = document.getElementById("files");
    section.innerHTML = panelMarkup(section.dataset.example);
    this.session = session;
    this.list = document.getElementById("file-list");
    this.status = document.getElementById("status");
    this.editHandler = null;     // name -> opens the file in an editor
    session.onFilesChanged((files) => this.show(files));
    document.getElementById("upload").addEventListener("change", (event) => this.upload(event.target));
    document.getElementById("paste").addEventListener("click", () => {
      const text = document.getElementById("paste-text");
      session.sendKeys(keysOfText(text.value));
      focus();
    });
    document.getElementById("restart").addEventListener("click", () => {
      this.say("");
      session.start();
      focus();
    });
  }

  // Gives every file an Edit button that calls handler(name).
  setEditHandler(handler) {
    this.editHandler = handler;
    this.show(this.session.files);
  }

  say(text) {
    this.status.textContent = text;
  }

  show(files) {
    this.list.replaceChildren();
    for (const name of [...files.keys()].sort()) {
      const file = files.get(name);
      const row = this.list.insertRow();
      row.dataset.name = name;
      row.insertCell().textContent = name;
      row.insertCell().textContent = `${file.data.length} bytes`;
      row.insertCell().textContent = file.kept ? "kept in this browser" : "preloaded";
      const actions = row.insertCell();
      actions.append(this.button("Download", name, () => this.download(name, file.data)));
      if (this.editHandler) actions.append(this.button("Edit", name, () => this.editHandler(name)));
      if (file.kept) actions.append(this.button("Forget", name, () => this.session.forget(name)));
    }
  }

  button(label, name, action) {
    const button = document.createElement("button");
    button.textContent = label;
    button.setAttribute("aria-label", `${label} ${name}`);
    button.addEventListener("click", action);
    return button;
  }

  download(name, data) {
    const url = URL.createObjectURL(new Blob([data], { type: "application/octet-stream" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = name.split("/").pop();
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  async upload(input) {
    for (const file of input.files) {
      await this.session.upload(file.name, new Uint8Array(await file.arrayBuffer()));
      this.say(`${file.name} is in the file system: (LOAD "${file.name}")`);
    }
    input.value = "";
  }
}

// The event that tells the page's other parts (the editor) that window.quirn
// holds the opened session.
const SESSION_OPENED = "quirn-opened";

// Starts a program with its file panel: view is the Session view of the
// program's display (screen or output); the panel reports the end of the
// run, failures and notices. Answers the session, opened.
async function openSession(program, view, charset, focus) {
  let panel = null;
  const session = new Session(program, {
    ...view,
    ended: (status) => panel.say(`The program has ended (exit status ${status}). Start again to run it anew.`),
    failed: (message) => panel.say(`The program stopped: ${message}`),
    notice: (text) => panel.say(text),
  });
  panel = new FilePanel(session, (text) => charset.keysOfText(text), focus);
  if (!session.shared)
    panel.say("This page is not cross-origin isolated: running the slower build that does without shared memory.");
  window.quirn = { session, charset, panel, focus };
  await session.open();
  focus();
  window.quirn.opened = true;
  document.dispatchEvent(new Event(SESSION_OPENED));
  return session;
}
