// The page's address as the program's start: ?args=E&clock=2024-03-20T21:00&keys=h%20h%20z
// Each parameter is read by its own entry of the table below, in the table's order, and adds
// to the program's arguments; a parameter not in the table is ignored. An entry returns a
// one-line reason to refuse the whole address, or nothing.
'use strict';

window.CaelorimAddress = (function () {
  // Past this the address is not read at all: an address that long is no chart anyone typed,
  // and the program would only choke on it.
  const kLongest = 64 * 1024;
  // The program's own arguments: a display letter (S with its chip digit), M, N, a slot digit.
  const programWord = /^([CEHMNVcehmnv]|[Ss][1-5]?|[0-9])$/;

  function shortened(word) {
    return word.length > 40 ? word.slice(0, 40) + '…' : word;
  }

  const parameters = [
    ['args', (value, start) => {
      for (const word of value.split(/\s+/).filter((w) => w)) {
        if (!programWord.test(word)) {
          return 'The address was refused: args takes display letters (C E H S V), M, N and a slot digit only, not “'
            + shortened(word) + '”.';
        }
        start.args.push(word);
      }
      return null;
    }],
    ['clock', (value, start) => {
      if (value) start.args.push('--clock=' + value);
      return null;
    }],
    // A place of the list or coordinates, and the precise sky: checked by the program as on
    // its command line.
    ['place', (value, start) => {
      if (value) start.args.push('--place=' + value);
      return null;
    }],
    ['sky', (value, start) => {
      if (value) start.args.push('--sky=' + value);
      return null;
    }],
    // scale=K draws the chart K times finer; scale=auto as many times as the page's window
    // holds when it opens.
    ['scale', (value, start) => {
      if (value === 'auto') {
        const fit = Math.floor(Math.min(innerWidth / 640, innerHeight / 480));
        start.args.push('--scale=' + Math.max(1, Math.min(8, fit)));
      } else if (value) {
        start.args.push('--scale=' + value);
      }
      return null;
    }],
    // Steps from the address make the visit a guest's: see storage.js.
    ['keys', (value, start) => {
      if (value) {
        start.args.push('--keys=' + value);
        start.guest = true;
      }
      return null;
    }],
    ['script', (value, start) => {
      start.script = value;
      start.args.push('--script=/tmp/address.script');
      start.guest = true;
      return null;
    }],
    ['nomouse', (value, start) => {
      start.args.push('--no-mouse');
      return null;
    }],
    // The key codes the program reads, for the page's tests; the log stays in memory.
    ['keylog', (value, start) => {
      start.args.push('--key-log=/tmp/keys.log');
      return null;
    }],
  ];

  // { args, script, guest } to start the program with, or { error } when it must not start.
  function read(href, search) {
    if (href.length > kLongest) {
      return {
        error: 'The address was refused: it is ' + href.length.toLocaleString('en')
          + ' characters long, and the page takes no more than ' + kLongest.toLocaleString('en') + '.',
      };
    }
    const params = new URLSearchParams(search);
    const start = { args: [], script: null, guest: false, error: null };
    for (const [name, take] of parameters) {
      if (!params.has(name)) continue;
      const error = take(params.get(name), start);
      if (error) return { error };
    }
    return start;
  }

  return { read };
})();
