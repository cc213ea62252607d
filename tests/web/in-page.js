// Put into the page's <head> by the test's server, before the game's scripts, so that every
// engine sees the same: the test seed for the program (the page hands window.zorvaneEnvironment
// to it as environment variables), and what the page says and does, for the test to read back.
(() => {
    const seed = document.currentScript.dataset.seed;
    if (seed)
        window.zorvaneEnvironment = { ...window.zorvaneEnvironment, ZORVANE_TEST_SEED: seed };
    // Every sentence of the live region, in order; and each with the position shown once the
    // task that said it ended, and whether that task said it alone.
    const heard = window.heard = [];
    const said = window.said = [];
    const problems = window.problems = [];
    // What kind of pointer the page saw pressed: a driver's touch may reach it as a mouse.
    const pointerTypes = window.pointerTypes = [];
    // Where an error came from: its innermost frames where it has a stack, else its file and
    // line; an error the browser raises when it cannot call a listener may have neither.
    addEventListener('error', event => {
        const frames = event.error?.stack?.trim().split('\n').slice(0, 4);
        const where = frames?.map(frame => frame.trim()).filter(Boolean).join(' < ') ||
            (event.filename ? `${event.filename}:${event.lineno}:${event.colno}` : '');
        problems.push(`page error: ${event.message}${where ? ` (at ${where})` : ''}`);
    });
    addEventListener('unhandledrejection',
                     event => problems.push(`unhandled rejection: ${event.reason}`));
    const consoleError = console.error;
    console.error = (...parts) => {
        problems.push(`console error: ${parts.join(' ')}`);
        consoleError.apply(console, parts);
    };
    addEventListener('pointerdown', event => pointerTypes.push(event.pointerType), true);
    // Qt's windows, each a canvas in its own frame, in the shadow root inside the container;
    // the largest shown is the main window.
    window.qtCanvases = () => {
        const screen = document.getElementById('screen');
        const host = [screen, ...screen.querySelectorAll('*')].find(element => element.shadowRoot);
        return [...(host?.shadowRoot.querySelectorAll('canvas.qt-window-content') || [])]
            .filter(canvas => canvas.getBoundingClientRect().width > 0)
            .sort((a, b) => b.width * b.height - a.width * a.height);
    };
    // Every value the loading note's progress bar took.
    const progress = window.progressSeen = [];
    document.addEventListener('DOMContentLoaded', () => {
        const bar = document.getElementById('progress');
        if (bar)
            new MutationObserver(() => progress.push(bar.value))
                .observe(bar, { attributes: true, attributeFilter: ['value'] });
        const position = document.getElementById('position');
        new MutationObserver(records => {
            const batch = records.flatMap(record =>
                [...record.addedNodes].map(node => node.textContent));
            for (const text of batch) {
                heard.push(text);
                said.push({ text, position: position.textContent, alone: batch.length === 1 });
            }
        }).observe(document.getElementById('speech'), { childList: true });
    });
})();
