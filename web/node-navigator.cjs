// Preloaded into node (node --require) before a build-time helper compiled to WebAssembly: Qt's
// wasm code asks the browser's navigator for the languages, which node 20 lacks.
'use strict';
globalThis.navigator ??= { languages: ['en-US'], language: 'en-US' };
