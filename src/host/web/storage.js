// The folder the program works in and the browser's storage. The program works in `work`, a
// folder in memory that begins each visit as a copy of the stored files (`stored`, whose
// browser database is named after it). What it writes there reaches the storage only in the
// visit's `own` mode:
//   own    the program's changed files are copied to `stored` and kept;
//   guest  the address brought steps (a link anyone may post): its slots are loaded, but what
//          its steps save, print or record stays in this visit. The visitor's one gesture
//          (useOwn) puts the stored files back in `work`, so that nothing the steps wrote
//          survives, and makes the visit `own`;
//   none   the browser refuses its storage: everything stays in this visit.
'use strict';

// onSaved(count) follows each store that finished.
window.CaelorimStorage = function (FS, work, stored, onSaved) {
  let mode = null;
  let syncing = false;
  let known = new Map(); // each file in `work` and its time when last loaded or kept

  function files(folder) {
    return FS.readdir(folder).filter((name) => name !== '.' && name !== '..'
      && FS.isFile(FS.stat(folder + '/' + name).mode));
  }

  function changed(name) {
    return known.get(name) !== FS.stat(work + '/' + name).mtime.getTime();
  }

  function remember() {
    known = new Map(files(work).map((name) => [name, FS.stat(work + '/' + name).mtime.getTime()]));
  }

  function copyStoredToWork() {
    for (const name of files(work)) FS.unlink(work + '/' + name);
    for (const name of files(stored)) FS.writeFile(work + '/' + name, FS.readFile(stored + '/' + name));
    remember();
  }

  const storage = {
    saved: 0, // stores finished
    mode: () => mode,

    // Reads the storage into `work`; done(mode) once the program may start.
    load(guest, done) {
      FS.mkdir(work);
      FS.mkdir(stored);
      FS.mount(FS.filesystems.IDBFS, {}, stored);
      FS.syncfs(true, (err) => {
        if (err) {
          mode = 'none';
        } else {
          copyStoredToWork();
          mode = guest ? 'guest' : 'own';
        }
        done(mode);
      });
    },

    // Keeps what changed in `work` since the last look (own mode only).
    save() {
      if (mode !== 'own' || syncing) return;
      const now = new Set(files(work));
      let any = false;
      for (const name of now) {
        if (!changed(name)) continue;
        FS.writeFile(stored + '/' + name, FS.readFile(work + '/' + name));
        any = true;
      }
      for (const name of known.keys()) {
        if (now.has(name)) continue;
        if (FS.analyzePath(stored + '/' + name).exists) FS.unlink(stored + '/' + name);
        any = true;
      }
      if (!any) return;
      remember();
      syncing = true;
      FS.syncfs(false, (err) => {
        syncing = false;
        if (!err) onSaved(++storage.saved);
      });
    },

    // The visitor takes the visit over from a link.
    useOwn() {
      if (mode !== 'guest') return;
      copyStoredToWork();
      mode = 'own';
    },
  };
  return storage;
};
