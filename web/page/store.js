// The files a user keeps across reloads: those the program wrote and those
// uploaded, by name, in the browser's IndexedDB. Written back into the
// program's file system at every start.
"use strict";

const STORE_DATABASE = "quirn";
const STORE_VERSION = 1;
const STORE_FILES = "files";

class FileStore {
  // Answers a store; one whose database cannot be opened (storage
  // disabled, a private window that refuses it) keeps nothing.
  static async open() {
    try {
      const db = await new Promise((resolve, reject) => {
        const request = indexedDB.open(STORE_DATABASE, STORE_VERSION);
        request.onupgradeneeded = () => request.result.createObjectStore(STORE_FILES, { keyPath: "name" });
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
      return new FileStore(db);
    } catch (error) {
      console.warn("files will not be kept:", error);
      return new FileStore(null);
    }
  }

  constructor(db) {
    this.db = db;
  }

  // One request in its own transaction, as a promise of its result.
  request(mode, makeRequest) {
    if (this.db === null) return Promise.resolve(undefined);
    return new Promise((resolve, reject) => {
      const transaction = this.db.transaction(STORE_FILES, mode);
      const request = makeRequest(transaction.objectStore(STORE_FILES));
      transaction.oncomplete = () => resolve(request.result);
      transaction.onerror = () => reject(transaction.error);
    });
  }

  // Every kept file as { name, data }.
  async all() {
    return (await this.request("readonly", (files) => files.getAll())) || [];
  }

  put(name, data) {
    return this.request("readwrite", (files) => files.put({ name, data }));
  }

  remove(name) {
    return this.request("readwrite", (files) => files.delete(name));
  }
}
