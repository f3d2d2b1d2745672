// The emulated PC's page: quirnpc in its worker, its screen on a canvas and
// the PC keyboard from the browser's. The worker sends the adapter memory
// and the video state; the picture module (the same code as quirnpc's
// --screen-png image) turns them into the 640x400 picture, which is drawn
// pixel for pixel and shown at the monitor's 4:3. In text modes the cursor
// and the characters whose attribute has the blink bit blink over it, at
// the CGA's rates.
"use strict";

const PICTURE_WIDTH = 640;
const PICTURE_LINES = 200;       // scan lines composed; each is shown twice
const LINE_REPEAT = 2;
const GLYPH_LINES = 8;
const TEXT_MODES_END = 4;        // modes 0-3 are text
const CURSOR_FIRST_LINE = 6;     // the BIOS's underline cursor: glyph lines 6-7
const CURSOR_LINES = 2;
const TEXT_ROWS = 25;
// The CGA counts frames at 60 Hz: the cursor is on for 8 and off for 8, a
// blinking character shown for 16 and hidden (drawn in its background
// colour) for 16, about 1.9 times a second.
const FRAME_MS = 1000 / 60;
const CURSOR_PHASE_FRAMES = 8;
const BLINK_PHASE_FRAMES = 16;
const ATTRIBUTE_BLINK = 0x80;
const ATTRIBUTE_BACKGROUND = 0x70;
const OPAQUE = 0xff000000;
// The monitor's 4:3 picture at one integer step, in device pixels: 640
// across, every picture column one pixel wide, and the 400 picture lines
// stretched to 480 (6:5: one line in five is drawn a pixel taller).
const SHOWN_WIDTH = 640;
const SHOWN_HEIGHT = 480;

// Whether a phase of `frames` CGA frames is in its first half at `time` ms.
function phaseOn(time, frames) {
  return Math.floor(time / (FRAME_MS * frames)) % 2 === 0;
}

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
    this.blinking = false;       // the screen shown has blinking characters
    this.blinkShown = true;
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
    this.blinking = this.hasBlinkingCells();
    this.updates++;
  }

  // Whether any cell of the text screen has the blink bit in its attribute.
  hasBlinkingCells() {
    if (this.video.mode >= TEXT_MODES_END) return false;
    const end = TEXT_ROWS * this.video.columns * 2;
    for (let at = 1; at < end; at += 2)
      if (this.adapter[at] & ATTRIBUTE_BLINK) return true;
    return false;
  }

  // Each animation frame: the picture is drawn again only when a screen
  // came or the cursor or, with blinking characters on the screen, their
  // phase changed.
  frame(time) {
    const cursorOn = phaseOn(time, CURSOR_PHASE_FRAMES);
    const blinkOn = phaseOn(time, BLINK_PHASE_FRAMES);
    if (this.adapter !== null && (this.drawn !== this.updates || cursorOn !== this.cursorShown ||
                                  (this.blinking && blinkOn !== this.blinkShown))) {
      this.draw(cursorOn, blinkOn);
      this.drawn = this.updates;
      this.cursorShown = cursorOn;
      this.blinkShown = blinkOn;
    }
    requestAnimationFrame((next) => this.frame(next));
  }

  // The picture with the cursor on or off and the blinking characters shown
  // or hidden (shown by default, as in the screen image).
  draw(cursorOn, blinkOn = true) {
    const picture = this.picture;
    picture.HEAPU8.set(this.adapter, picture._picture_adapter());
    if (this.blinking && !blinkOn) this.hideBlinkingCells(picture.HEAPU8, picture._picture_adapter());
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

  // In the module's copy of the adapter memory: every blinking cell drawn
  // in its background colour (its foreground nibble set to its background).
  hideBlinkingCells(bytes, adapter) {
    const end = adapter + TEXT_ROWS * this.video.columns * 2;
    for (let at = adapter + 1; at < end; at += 2) {
      const attribute = bytes[at];
      if (attribute & ATTRIBUTE_BLINK) bytes[at] = (attribute & 0xf0) | ((attribute & ATTRIBUTE_BACKGROUND) >> 4);
    }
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

// The canvas's size on the page: the largest integer step of the 4:3
// picture, counted in device pixels, that fits the width the page's layout
// gives the screen (the canvas's width under the stylesheet alone) and the
// window's height, drawn unsmoothed, so that every column of the picture
// is the same number of pixels wide; where not even one step fits, the
// picture is scaled down to fit, smoothed.
function fitCanvas(canvas) {
  canvas.style.width = canvas.style.height = "";
  const room = canvas.getBoundingClientRect().width;
  const ratio = window.devicePixelRatio || 1;
  const steps = Math.floor(Math.min(room / SHOWN_WIDTH, window.innerHeight / SHOWN_HEIGHT) * ratio);
  let shownWidth, shownHeight;
  if (steps >= 1) {
    shownWidth = (steps * SHOWN_WIDTH) / ratio;
    shownHeight = (steps * SHOWN_HEIGHT) / ratio;
  } else {
    shownWidth = Math.min(room, (window.innerHeight * SHOWN_WIDTH) / SHOWN_HEIGHT);
    shownHeight = (shownWidth * SHOWN_HEIGHT) / SHOWN_WIDTH;
  }
  canvas.style.width = `${shownWidth}px`;
  canvas.style.height = `${shownHeight}px`;
  canvas.style.imageRendering = steps >= 1 ? "pixelated" : "auto";
}

function keepCanvasFitted(canvas) {
  const fit = () => fitCanvas(canvas);
  fit();
  window.addEventListener("resize", fit);
  new ResizeObserver(fit).observe(canvas.parentElement);
}

async function startPc() {
  const canvas = document.getElementById("screen");
  keepCanvasFitted(canvas);
  const picture = await createQuirnPicture();
  const charset = new CharacterSet(picture);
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
