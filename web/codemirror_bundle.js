// The parts of CodeMirror the page's editor uses, bundled by
// build_site.py (esbuild) into the site's vendor/codemirror/codemirror.js,
// one ES module with nothing left to fetch.
export { basicSetup } from "codemirror";
export { EditorView, keymap } from "@codemirror/view";
export { EditorState } from "@codemirror/state";
export { indentWithTab } from "@codemirror/commands";
export { StreamLanguage } from "@codemirror/language";
export { commonLisp } from "@codemirror/legacy-modes/mode/commonlisp";
