// A standard-mapped gamepad plugged into the page, as the browser's Gamepad API shows one (no
// browser lets a test plug in a real one): navigator.getGamepads answers it, and its buttons are
// pressed by changing them and its timestamp, as the browser does on each change.
(() => {
  const pad = {
    id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard', timestamp: 1,
    axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
  };
  window.testPad = pad;
  window.testPadPress = (button) => {
    pad.buttons[button] = { pressed: true, touched: true, value: 1 };
    pad.timestamp++;
    setTimeout(() => {
      pad.buttons[button] = { pressed: false, touched: false, value: 0 };
      pad.timestamp++;
    }, 300);
    return true;
  };
  navigator.getGamepads = () => [pad, null, null, null];
  const plugged = new Event('gamepadconnected');
  plugged.gamepad = pad;
  window.dispatchEvent(plugged);
  return true;
})()
