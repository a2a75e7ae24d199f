// Listens to what SDL's audio hands the browser: the loudest sample of all the blocks the page's
// audio node has played, so a test can tell silence from a sound the mixer played.
(() => {
  const audio = Module.SDL2 && Module.SDL2.audio;
  if (!audio || !audio.scriptProcessorNode) return false;
  const node = audio.scriptProcessorNode;
  const play = node.onaudioprocess;
  window.loudest = 0;
  node.onaudioprocess = (e) => {
    play(e);
    const samples = e.outputBuffer.getChannelData(0);
    for (let i = 0; i < samples.length; i++) window.loudest = Math.max(window.loudest, Math.abs(samples[i]));
  };
  return Module.SDL2.audioContext.state === 'running';
})()
