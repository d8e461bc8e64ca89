// The page's half of the web host: the address's parameters become the program's
// arguments, browser events are queued for the program (which takes them whenever it looks
// for input), frames are drawn into the canvas, and the folder the program works in is kept
// in the browser's storage.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const params = new URLSearchParams(location.search);
  const work = '/caelorim';
  const events = [];

  // The same options as on the command line: ?args=E&clock=2024-03-20T21:00&keys=h%20h%20z
  const args = (params.get('args') || '').split(/\s+/).filter((a) => a);
  if (params.get('clock')) args.push('--clock=' + params.get('clock'));
  if (params.get('keys')) args.push('--keys=' + params.get('keys'));
  if (params.get('script') !== null) args.push('--script=/tmp/address.script');
  if (params.has('nomouse')) args.push('--no-mouse');
  if (params.has('keylog')) args.push('--key-log=/tmp/keys.log');
  // scale=K draws the chart K times finer; scale=auto as many times as the page's window
  // holds when it opens.
  if (params.get('scale') === 'auto') {
    const fit = Math.floor(Math.min(innerWidth / 640, innerHeight / 480));
    args.push('--scale=' + Math.max(1, Math.min(8, fit)));
  } else if (params.get('scale')) {
    args.push('--scale=' + params.get('scale'));
  }

  const state = {
    ready: false, passes: 0, scriptDone: false, ended: null, frames: 0, saved: 0, firstChartMs: null, scriptDoneMs: null, stepPassMs: [],
  };
  window.caelorimState = state;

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
  document.getElementById('printout').addEventListener('click', () => {
    canvas.focus();
    const file = work + '/LPT1.PRN';
    if (!Module.FS.analyzePath(file).exists) {
      status.textContent = 'Nothing printed yet.';
      return;
    }
    download('LPT1.PRN', new Blob([Module.FS.readFile(file)], { type: 'application/octet-stream' }));
  });

  // The program's files (slots, printouts) go to the browser's storage once they change.
  let stamp = 0;
  let syncing = false;
  let lastCheck = 0;
  function saveFiles() {
    const now = performance.now();
    if (syncing || now - lastCheck < 500) return;
    lastCheck = now;
    let newest = 0;
    for (const name of Module.FS.readdir(work)) {
      if (name === '.' || name === '..') continue;
      newest = Math.max(newest, Module.FS.stat(work + '/' + name).mtime.getTime());
    }
    if (newest === stamp) return;
    stamp = newest;
    syncing = true;
    Module.FS.syncfs(false, (err) => {
      syncing = false;
      if (!err) ++state.saved;
    });
  }

  window.Module = {
    arguments: args,
    canvas: canvas,
    caelorimEvents: events,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    preRun: [function () {
      const FS = Module.FS;
      FS.mkdir(work);
      FS.mount(FS.filesystems.IDBFS, {}, work);
      FS.chdir(work);
      if (params.get('script') !== null) FS.writeFile('/tmp/address.script', params.get('script'));
      Module.addRunDependency('caelorim-files');
      FS.syncfs(true, (err) => {
        if (err) console.warn('Caelorim: the browser storage could not be read; slots will not be kept.');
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
      state.scriptDone = scriptDone;
      saveFiles();
    },
    caelorimEnded: (why) => {
      state.ended = why;
      lastCheck = 0;
      saveFiles();
      status.textContent = why ? 'Caelorim: ' + why : 'Caelorim has ended. Reload the page to start it again.';
      if (why) console.error('Caelorim: ' + why);
    },
  };
  // A slot saved while the program waits for the next key ends no pass: look now and then.
  setInterval(() => { if (state.ready) saveFiles(); }, 1000);
  window.addEventListener('pagehide', () => { lastCheck = 0; saveFiles(); });
})();
