// The example gallery: every example of the site (files/gallery.json, which
// build_site.py writes from each example's heading comment), with a line
// saying what it shows, an Open button that puts it in the editor and a
// Run button that puts it there and runs it.

function galleryItem(example, editor) {
  const item = document.createElement("li");
  item.dataset.name = example.name;
  const title = document.createElement("strong");
  title.textContent = example.name;
  const open = document.createElement("button");
  open.textContent = "Open";
  open.setAttribute("aria-label", `Open ${example.name} in the editor`);
  open.addEventListener("click", () => editor.openFile(example.name));
  const run = document.createElement("button");
  run.textContent = "Run";
  run.setAttribute("aria-label", `Run ${example.name}`);
  run.addEventListener("click", async () => {
    if (await editor.openFile(example.name)) await editor.run();
  });
  item.append(title, " ", open, " ", run, document.createElement("br"), example.description);
  return item;
}

// Fills <section id="gallery"> for the editor.
export async function showGallery(editor) {
  const examples = await (await fetch("files/gallery.json")).json();
  const list = document.createElement("ul");
  list.id = "gallery-list";
  list.append(...examples.map((example) => galleryItem(example, editor)));
  const heading = document.createElement("h2");
  heading.textContent = "Examples";
  document.getElementById("gallery").replaceChildren(heading, list);
}
