// The page's half of the web host: the address's parameters become the program's
// arguments (address.js), browser events are queued for the program (which takes them
// whenever it looks for input), frames are drawn into the canvas, prints are offered as
// downloads, and the folder the program works in is kept in the browser's storage
// (storage.js).
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const events = [];

  const state = {
    ready: false, passes: 0, scriptDone: false, ended: null, frames: 0, saved: 0, firstChartMs: null, scriptDoneMs: null, stepPassMs: [],
    refused: null, storage: null, prints: [], keyMs: null,
  };
  window.caelorimState = state;

  const start = CaelorimAddress.read(location.href, location.search);
  if (start.error) {
    // The program is not loaded at all.
    state.refused = start.error;
    status.textContent = start.error;
    return;
  }
  // The page's files are kept for the next visit, which may have no server (sw.js). A newer
  // build found meanwhile waits for the visitor's reload.
  if ('serviceWorker' in navigator) {
    const workers = navigator.serviceWorker;
    const kept = workers.controller !== null;
    let asked = false;
    const offer = (worker) => {
      document.getElementById('newer').hidden = false;
      document.getElementById('reload').onclick = () => {
        asked = true;
        worker.postMessage('take-over');
      };
    };
    workers.register('sw.js').then((registration) => {
      if (registration.waiting && kept) offer(registration.waiting);
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed' && kept) offer(worker);
        });
      });
    }).catch(() => {});
    workers.addEventListener('controllerchange', () => { if (asked) location.reload(); });
  }

  function shiftFlags(e) {
    let f = 0;
    if (e.getModifierState('Shift')) f |= 0x02;
    if (e.getModifierState('Control')) f |= 0x04;
    if (e.getModifierState('Alt')) f |= 0x08;
    if (e.getModifierState('NumLock')) f |= 0x20;
    if (e.getModifierState('CapsLock')) f |= 0x40;
    return f;
  }

  function onKey(e) {
    if (state.ended !== null) return;
    events.push('s ' + shiftFlags(e));
    if (e.type === 'keydown') {
      state.keyMs = performance.now();
      let m = 0;
      if (e.shiftKey) m |= 1;
      if (e.ctrlKey) m |= 2;
      if (e.altKey) m |= 4;
      if (e.getModifierState('AltGraph')) m |= 8;
      events.push('k ' + m + ' ' + (e.code || '-') + ' ' + e.key);
    }
    e.preventDefault();
  }

  function screenPoint(e) {
    const r = canvas.getBoundingClientRect();
    const x = Math.floor(((e.clientX - r.left) * canvas.width) / r.width);
    const y = Math.floor(((e.clientY - r.top) * canvas.height) / r.height);
    return x + ' ' + y;
  }

  // Only motion moves the mouse: a press or release where the pointer already was moves
  // nothing, so a click that centres the sky leaves the program's pointer where it put it.
  let lastPoint = null;
  function onMouse(e) {
    if (state.ended !== null) return;
    const point = screenPoint(e);
    if (point !== lastPoint) events.push('m ' + point);
    lastPoint = point;
    if (e.type !== 'mousemove') {
      events.push('b ' + ((e.buttons & 1 ? 1 : 0) | (e.buttons & 2 ? 2 : 0)));
      if (e.type === 'mousedown') canvas.focus();
    }
  }

  document.addEventListener('keydown', onKey);
  document.addEventListener('keyup', onKey);
  canvas.addEventListener('mousemove', onMouse);
  canvas.addEventListener('mousedown', onMouse);
  canvas.addEventListener('mouseup', onMouse);
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  for (const b of document.querySelectorAll('#strip button[data-key]')) {
    b.addEventListener('click', () => { events.push('n ' + b.dataset.key); canvas.focus(); });
  }
  document.getElementById('fullscreen').addEventListener('click', () => {
    document.getElementById('screen').requestFullscreen().catch(() => {});
    canvas.focus();
  });

  function download(name, blob) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }
  let shots = 0;
  document.getElementById('screenshot').addEventListener('click', () => {
    canvas.toBlob((blob) => download('caelorim-' + ++shots + '.png', blob), 'image/png');
    canvas.focus();
  });
  const work = '/visit';
  document.getElementById('printout').addEventListener('click', () => {
    canvas.focus();
    const file = work + '/LPT1.PRN';
    if (!Module.FS.analyzePath(file).exists) {
      status.textContent = 'Nothing printed yet.';
      return;
    }
    download('LPT1.PRN', new Blob([Module.FS.readFile(file)], { type: 'application/octet-stream' }));
  });

  // Lines under the chart: where this visit's files go, and the last print.
  const guestNote = document.getElementById('guest');
  const ownButton = document.getElementById('own');
  const printNote = document.getElementById('printed');
  const printLink = document.getElementById('print-link');
  let storage = null;
  function showStorage(mode) {
    state.storage = mode;
    guestNote.hidden = mode !== 'guest';
    document.getElementById('unstored').hidden = mode !== 'none';
  }
  ownButton.addEventListener('click', () => {
    // The link's steps are over before the visitor's own storage is used.
    if (!state.scriptDone) return;
    storage.useOwn();
    showStorage(storage.mode());
    canvas.focus();
  });

  let printUrl = null;
  function printed(port, bytes) {
    if (printUrl) URL.revokeObjectURL(printUrl);
    printUrl = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const name = port + '-' + (state.prints.length + 1) + '.PRN';
    printLink.href = printUrl;
    printLink.download = name;
    printLink.textContent = 'Download ' + name;
    document.getElementById('print-size').textContent =
      'Printed to ' + port + ': ' + bytes.length.toLocaleString('en') + ' bytes. ';
    printNote.hidden = false;
    state.prints.push({ port: port, name: name, size: bytes.length, ms: performance.now(), url: printUrl });
  }

  let lastSave = 0;
  function saveFiles(now) {
    if (storage === null || (!now && performance.now() - lastSave < 500)) return;
    lastSave = performance.now();
    storage.save();
  }

  window.Module = {
    arguments: start.args,
    canvas: canvas,
    caelorimEvents: events,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    preRun: [function () {
      const FS = Module.FS;
      if (start.script !== null) FS.writeFile('/tmp/address.script', start.script);
      storage = CaelorimStorage(FS, work, '/caelorim', (saved) => { state.saved = saved; });
      Module.addRunDependency('caelorim-files');
      storage.load(start.guest, (mode) => {
        FS.chdir(work);
        showStorage(mode);
        Module.removeRunDependency('caelorim-files');
      });
    }],
    onRuntimeInitialized: () => { state.ready = true; status.textContent = ''; canvas.focus(); },
    caelorimShow: (pixels, width, height) => {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
      ++state.frames;
    },
    caelorimPassEnded: (passes, scriptDone) => {
      if (state.firstChartMs === null) state.firstChartMs = performance.now();
      // The pass times of the address's steps, one per step: the time of a redraw.
      if (!state.scriptDone) state.stepPassMs.push(performance.now());
      if (scriptDone && !state.scriptDone) state.scriptDoneMs = performance.now();
      state.passes = passes;
      if (scriptDone !== state.scriptDone) ownButton.disabled = !scriptDone;
      state.scriptDone = scriptDone;
      saveFiles(false);
    },
    caelorimPrinted: printed,
    caelorimEnded: (why) => {
      state.ended = why;
      saveFiles(true);
      status.textContent = why ? 'Caelorim: ' + why : 'Caelorim has ended. Reload the page to start it again.';
      if (why) console.error('Caelorim: ' + why);
    },
  };
  // A slot saved while the program waits for the next key ends no pass: look now and then.
  setInterval(() => { if (state.ready) saveFiles(false); }, 1000);
  window.addEventListener('pagehide', () => saveFiles(true));

  const loader = document.createElement('script');
  loader.src = 'caelorim.js';
  document.body.appendChild(loader);
})();
