// Programs carried by links: index.html#code=DATA&name=FILE.LSP, where DATA
// is the program's text as UTF-8, compressed with raw DEFLATE (no zlib
// header) and written in the URL-safe base64 alphabet without padding. The
// link holds the whole program in its fragment, which the browser never
// sends to the server: nothing is stored anywhere.

// Above this many characters a link may not arrive whole. Chromium takes
// URLs of up to 2 MB and Firefox and Safari longer ones than they show, but
// the programs a link passes through (mail, chat, forums, other browsers)
// need only keep 8000: the least that HTTP asks every sender and recipient
// of a URI to support (RFC 9110, section 4.1).
export const LINK_WARNING_LENGTH = 8000;

// The name a link's program opens as when the link names none.
export const SHARED_NAME = "shared.lsp";

async function transformed(bytes, stream) {
  const response = new Response(new Blob([bytes]).stream().pipeThrough(stream));
  return new Uint8Array(await response.arrayBuffer());
}

function base64url(bytes) {
  let binary = "";
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

function fromBase64url(text) {
  const binary = atob(text.replace(/-/g, "+").replace(/_/g, "/"));
  return Uint8Array.from(binary, (ch) => ch.charCodeAt(0));
}

// The link to this page that opens the program text as the file name.
export async function linkOf(text, name) {
  const data = await transformed(new TextEncoder().encode(text), new CompressionStream("deflate-raw"));
  const url = new URL(location.href);
  url.hash = `code=${base64url(data)}&name=${encodeURIComponent(name)}`;
  return url.href;
}

// The program a fragment ("#code=...&name=...") carries, as { text, name },
// or null when it carries none. A fragment whose program cannot be read (a
// link cut short or mistyped) throws.
export async function programOf(fragment) {
  const fields = new URLSearchParams(fragment.replace(/^#/, ""));
  const code = fields.get("code");
  if (code === null) return null;
  const data = await transformed(fromBase64url(code), new DecompressionStream("deflate-raw"));
  const text = new TextDecoder("utf-8", { fatal: true }).decode(data);
  // The file goes in the program's directory, whatever folders a link names.
  const name = (fields.get("name") || "").split("/").pop() || SHARED_NAME;
  return { text, name };
}
