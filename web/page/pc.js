// The emulated PC's page: quirnpc in its worker, its screen on a canvas and
// the PC keyboard from the browser's. The worker sends the adapter memory
// and the video state; the picture module (the same code as quirnpc's
// --screen-png image) turns them into the 640x400 picture, which is drawn
// pixel for pixel and shown at the monitor's 4:3. The blinking cursor is
// drawn over it in text modes.
"use strict";

const PICTURE_WIDTH = 640;
const PICTURE_LINES = 200;       // scan lines composed; each is shown twice
const LINE_REPEAT = 2;
const GLYPH_LINES = 8;
const TEXT_MODES_END = 4;        // modes 0-3 are text
const CURSOR_FIRST_LINE = 6;     // the BIOS's underline cursor: glyph lines 6-7
const CURSOR_LINES = 2;
const TEXT_ROWS = 25;
// A CGA cursor is on for 8 frames and off for 8 at 60 Hz.
const CURSOR_PHASE_MS = 8000 / 60;
const OPAQUE = 0xff000000;

class PcScreen {
  constructor(canvas, picture) {
    this.canvas = canvas;
    this.context = canvas.getContext("2d");
    this.picture = picture;
    this.image = this.context.createImageData(PICTURE_WIDTH, PICTURE_LINES * LINE_REPEAT);
    this.pixels = new Uint32Array(this.image.data.buffer);
    this.colors = this.readColors();
    this.adapter = null;
    this.video = null;
    this.updates = 0;            // screens received
    this.drawn = 0;              // the last of them drawn
    this.cursorShown = false;
    requestAnimationFrame((time) => this.frame(time));
  }

  // The 16 CGA colours as canvas pixels (little-endian RGBA).
  readColors() {
    const rgb = this.picture._picture_colors();
    const bytes = this.picture.HEAPU8;
    const colors = new Uint32Array(16);
    for (let i = 0; i < 16; i++)
      colors[i] = OPAQUE | (bytes[rgb + 3 * i + 2] << 16) | (bytes[rgb + 3 * i + 1] << 8) | bytes[rgb + 3 * i];
    return colors;
  }

  show(adapter, video) {
    this.adapter = adapter;
    this.video = video;
    this.updates++;
  }

  frame(time) {
    const cursorOn = Math.floor(time / CURSOR_PHASE_MS) % 2 === 0;
    if (this.adapter !== null && (this.drawn !== this.updates || cursorOn !== this.cursorShown)) {
      this.draw(cursorOn);
      this.drawn = this.updates;
      this.cursorShown = cursorOn;
    }
    requestAnimationFrame((next) => this.frame(next));
  }

  draw(cursorOn) {
    const picture = this.picture;
    picture.HEAPU8.set(this.adapter, picture._picture_adapter());
    picture._picture_compose(this.video.mode, this.video.colorSelect, this.video.columns);
    const lines = picture.HEAPU8.subarray(picture._picture_lines(), picture._picture_lines() + PICTURE_WIDTH * PICTURE_LINES);
    for (let line = 0; line < PICTURE_LINES; line++) {
      const source = line * PICTURE_WIDTH;
      for (let repeat = 0; repeat < LINE_REPEAT; repeat++) {
        const target = (line * LINE_REPEAT + repeat) * PICTURE_WIDTH;
        for (let x = 0; x < PICTURE_WIDTH; x++) this.pixels[target + x] = this.colors[lines[source + x]];
      }
    }
    if (cursorOn) this.drawCursor();
    this.context.putImageData(this.image, 0, 0);
  }

  // A block over glyph lines 6-7 of the cursor's cell, in the cell's
  // foreground colour.
  drawCursor() {
    const { mode, columns, cursorRow: row, cursorColumn: column } = this.video;
    if (mode >= TEXT_MODES_END || row >= TEXT_ROWS || column >= columns) return;
    const attribute = this.adapter[(row * columns + column) * 2 + 1];
    const color = this.colors[attribute & 0x0f];
    const cellWidth = PICTURE_WIDTH / columns;
    const top = (row * GLYPH_LINES + CURSOR_FIRST_LINE) * LINE_REPEAT;
    for (let y = top; y < top + CURSOR_LINES * LINE_REPEAT; y++)
      this.pixels.fill(color, y * PICTURE_WIDTH + column * cellWidth, y * PICTURE_WIDTH + (column + 1) * cellWidth);
  }

  // The text of the screen, from the adapter memory: rows of characters
  // (for tests and the clipboard).
  text() {
    if (this.adapter === null || this.video.mode >= TEXT_MODES_END) return "";
    const rows = [];
    for (let row = 0; row < TEXT_ROWS; row++) {
      let line = "";
      for (let column = 0; column < this.video.columns; column++)
        line += String.fromCharCode(this.adapter[(row * this.video.columns + column) * 2]);
      rows.push(line.trimEnd());
    }
    return rows.join("\n");
  }
}

async function startPc() {
  const picture = await createQuirnPicture();
  const charset = new CharacterSet(picture);
  const canvas = document.getElementById("screen");
  const screen = new PcScreen(canvas, picture);
  const focus = () => canvas.focus();
  const session = await openSession("quirnpc", { screen: (adapter, video) => screen.show(adapter, video) },
                                    charset, focus);
  window.quirn.screen = screen;
  canvas.addEventListener("keydown", (event) => {
    // Ctrl-V pastes (the paste event below) rather than typing code 22.
    if (event.ctrlKey && event.key.toLowerCase() === "v") return;
    const key = charset.keyOfEvent(event);
    if (key === undefined) return;
    event.preventDefault();
    session.sendKeys([key]);
  });
  canvas.addEventListener("paste", (event) => {
    event.preventDefault();
    session.sendKeys(charset.keysOfText(event.clipboardData.getData("text")));
  });
}

startPc();
