'use strict';
// The page's own behaviour, what the browser does not do like the desktop window: the keys that
// move the focus, selecting a field's text, refusing typed non-digits, the two dialogs, the
// decimal separator from the browser's language, the keys and the bar of the one column that
// narrow and touch screens show. Every figure is computed by the WebAssembly core, through the
// window's handlers, and where a key moves the focus by the core's keyboard rule.
(() => {
    const byId = (id) => document.getElementById(id);
    const form = byId('form');
    const fields = Array.from(form.querySelectorAll('input'));
    const buttons = Array.from(form.querySelectorAll('button'));

    let core = null;
    let window1 = null;  // the wasm window, once it can calculate
    let keyboardOrder = [];  // the fields and buttons in the core's keyboard order, once it runs

    // --- the page as the window's controls ---

    const selectWhole = (field) => field.setSelectionRange(0, field.value.length, 'forward');

    let focusBack = null;  // where the focus returns when a dialog closes
    let returning = false;

    function openDialog(kind, title, text) {
        const dialog = byId(kind + 'Dialog');
        byId(kind + 'Title').textContent = title;
        byId(kind + 'Text').textContent = text;
        focusBack = document.activeElement;
        dialog.showModal();
        byId(kind + 'Ok').focus();
    }

    const page = {
        text: (name) => {
            const control = byId(name);
            return control.tagName === 'INPUT' ? control.value : control.textContent;
        },
        setText: (name, text) => {
            const control = byId(name);
            if (control.tagName === 'INPUT')
                control.value = text;
            else
                control.textContent = text;
        },
        selectAll: (name) => selectWhole(byId(name)),
        showMessage: (title, text) => openDialog('message', title, text),
        showError: (title, text) => openDialog('error', title, text),
    };

    for (const dialog of document.querySelectorAll('dialog')) {
        const ok = dialog.querySelector('.dialog-ok');
        ok.addEventListener('click', () => dialog.close());
        // Enter and Space dismiss wherever the focus is inside the dialog; Escape cancels,
        // which closes it too.
        dialog.addEventListener('keydown', (event) => {
            if ((event.key === 'Enter' || event.key === ' ') && event.target !== ok) {
                event.preventDefault();
                dialog.close();
            }
        });
        dialog.addEventListener('close', () => {
            if (focusBack && focusBack !== document.body) {
                returning = true;
                focusBack.focus();
                returning = false;
            }
            focusBack = null;
        });
    }

    // Each finished calculation is announced with the texts it began with, the texts it left (the
    // critical chance clamped) and its four results, each by its control's id, so that what
    // follows a calculation depends on no order of listeners.
    const INPUT_IDS = Array.from({length: 12}, (_, i) => `edt${i + 1}`);
    const RESULT_IDS = ['lbl17', 'lbl18', 'lbl21', 'lbl29'];
    const textsOf = (ids) => Object.fromEntries(ids.map((id) => [id, page.text(id)]));

    function click(control) {
        if (!window1)
            return;
        if (!separatorRead)
            readDecimalSeparator();
        const calculates = control.dataset.handler === 'btn2Click';
        const began = calculates ? textsOf(INPUT_IDS) : null;
        window1[control.dataset.handler](control);
        if (calculates)
            document.dispatchEvent(new CustomEvent('harnvelcalculated',
                {detail: {began, left: textsOf(INPUT_IDS), results: textsOf(RESULT_IDS)}}));
    }

    // --- fields ---

    let leftPressed = null;  // the field that a left press is giving the focus
    const typedKinds = new Set(['insertText', 'insertReplacementText']);
    const hasNonDigit = (text) => /[^0-9]/.test(text);

    for (const field of fields) {
        field.addEventListener('pointerdown', (event) => {
            if (event.button === 0)
                leftPressed = field;
        });
        // A field reached other than by a left press selects its whole text; a left press
        // leaves it to the click that follows. A field getting the focus back from a dialog or
        // another window keeps its selection.
        field.addEventListener('focus', () => {
            const byLeftPress = leftPressed === field;
            leftPressed = null;
            if (!byLeftPress && !returning && field.dataset.away === undefined)
                selectWhole(field);
            delete field.dataset.away;
        });
        field.addEventListener('blur', () => {
            if (!document.hasFocus())
                field.dataset.away = '';
        });
        // The handler runs once the field has finished its own handling of the release, which
        // for a press inside a selection collapses it after the click; so its selection stands.
        // The second press of a double-click leaves the field's own word selection.
        field.addEventListener('click', (event) => {
            if (event.detail === 0 || event.detail % 2 === 1)
                setTimeout(() => click(field));
        });
    }
    document.addEventListener('pointerup', () => { leftPressed = null; }, true);

    // Every field of the page marked for digits, the window's and the planner's, refuses typed
    // non-digits; pasting and dropping are not filtered, as on the desktop.
    const digitsOnly = (target) => target instanceof HTMLInputElement && target.hasAttribute('data-digits');
    document.addEventListener('beforeinput', (event) => {
        if (digitsOnly(event.target) && typedKinds.has(event.inputType) && event.data !== null &&
            hasNonDigit(event.data))
            event.preventDefault();
    }, true);
    // A composition cannot be refused while it runs; its result is taken back, with an input
    // event so that whatever follows the field's text sees it back too.
    let beforeComposition = null;
    document.addEventListener('compositionstart', ({target}) => {
        beforeComposition = digitsOnly(target)
            ? {field: target, value: target.value, start: target.selectionStart, end: target.selectionEnd}
            : null;
    }, true);
    document.addEventListener('compositionend', (event) => {
        const before = beforeComposition;
        beforeComposition = null;
        if (before && before.field === event.target && hasNonDigit(event.data || '')) {
            before.field.value = before.value;
            before.field.setSelectionRange(before.start, before.end);
            before.field.dispatchEvent(new Event('input', {bubbles: true}));
        }
    }, true);

    // --- buttons and keys ---

    for (const button of buttons)
        button.addEventListener('click', () => click(button));

    // The core's keyboard rule says which keys move the focus and where to; in the column, whose
    // phone keyboards have no Tab key, Enter in a field moves on. A key of an input method's
    // composition is the input method's.
    form.addEventListener('keydown', (event) => {
        const target = event.target;
        const from = keyboardOrder.indexOf(target);
        if (from < 0 || event.isComposing)
            return;
        const held = {shift: event.shiftKey, control: event.ctrlKey, alt: event.altKey, meta: event.metaKey};
        const to = core.KeyboardFocusAfterKey(from, event.key, held, column.matches);
        if (to >= 0) {
            event.preventDefault();
            keyboardOrder[to].focus();
        } else if (target.tagName === 'BUTTON' && event.key === 'Enter' &&
                   (event.shiftKey || event.ctrlKey || event.altKey || event.metaKey)) {
            event.preventDefault();  // only a plain Enter presses the button
        }
    });

    // --- the browser's language and the screen ---

    function decimalSeparator() {
        try {
            const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5)
                .find((p) => p.type === 'decimal');
            if (part)
                return part.value;
        } catch (error) {
            // A language the browser cannot format keeps the full stop.
        }
        return '.';
    }
    // The browser's first use of a number format is slow, so the page reads the separator once
    // it is ready, or before a button's handler if one comes sooner.
    let separatorRead = false;
    function readDecimalSeparator() {
        core.SetDecimalSeparator(decimalSeparator());
        separatorRead = true;
    }
    window.addEventListener('languagechange', () => {
        if (core)
            readDecimalSeparator();
    });

    // The one column shows where the page's style sheet puts it; there the fields' Enter key
    // says it moves on.
    const column = matchMedia(form.dataset.column);
    function columnChanged() {
        for (const field of fields) {
            if (column.matches)
                field.enterKeyHint = 'next';
            else
                field.removeAttribute('enterkeyhint');
        }
    }
    columnChanged();
    column.addEventListener('change', columnChanged);

    // The column's bar covers the bottom of the screen: the page leaves room for it under the
    // last row, and a field scrolled into view stops above it.
    const bar = form.querySelector('.bar');
    const root = document.documentElement;
    new ResizeObserver(() => root.style.setProperty('--bar-height', `${bar.offsetHeight}px`)).observe(bar);

    // An on-screen keyboard takes the lower part of the screen: while it is up (the visible
    // height well below the tallest seen at this width, a field focused), the bar keeps only the
    // answer and "계산".
    if (window.visualViewport) {
        const viewport = window.visualViewport;
        let width = 0;
        let tallest = 0;
        const keyboardCheck = () => {
            if (viewport.width !== width) {
                width = viewport.width;
                tallest = 0;
            }
            tallest = Math.max(tallest, viewport.height);
            const typing = document.activeElement?.tagName === 'INPUT';
            root.classList.toggle('keyboard-up', typing && viewport.height < tallest * 0.75);
        };
        viewport.addEventListener('resize', keyboardCheck);
        document.addEventListener('focusin', keyboardCheck);
        document.addEventListener('focusout', () => setTimeout(keyboardCheck));
    }

    // --- start ---

    // Installing and working offline need the page served over HTTP(S): from the file system
    // the browser would refuse to read the manifest and has no service workers.
    function installable() {
        if (!location.protocol.startsWith('http'))
            return;
        const manifest = document.createElement('link');
        manifest.rel = 'manifest';
        manifest.href = 'harnvel.webmanifest';
        document.head.append(manifest);
        if ('serviceWorker' in navigator)
            navigator.serviceWorker.register('sw.js').catch(() => {});
    }

    // The window takes input once it can calculate: the core instantiated, the fonts loaded
    // and the window painted. Then the focus goes to the first tab stop, and in the task after it
    // the rest of the page starts: the planner ("harnvelready"), installing, the separator. This
    // script runs before the core's, which is much larger, and compiles the core once that has
    // run; the window starts on it while the faces may still be coming. A face that cannot be had
    // leaves its text to the system's faces.
    const fontsLoaded = Promise.allSettled(Array.from(document.fonts, (face) => face.load()));
    fontsLoaded.then(() => document.documentElement.classList.remove('loading'));
    const coreStarted = new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve))
        .then(() => harnvelCoreBytes())
        .then((bytes) => HarnvelCore({wasmBinary: bytes}))
        .then((loaded) => {
            core = loaded;
            keyboardOrder = core.KeyboardOrder().map(byId);
            window1 = new core.TForm1(page);
            // A link's items are read with the browser's separator ("12,5" in a "," locale), so
            // with a link the separator is read now; without one it waits, its first use is slow.
            if (location.hash)
                readDecimalSeparator();
            // The planner shares the core; a link it opens fills the fields before they take input.
            document.dispatchEvent(new CustomEvent('harnvelcore', {detail: core}));
        });
    Promise.all([coreStarted, fontsLoaded]).then(() => {
        // The frame that paints the window with its fonts.
        requestAnimationFrame(() => {
            keyboardOrder[core.KeyboardFirstFocus()].focus();
            setTimeout(() => {
                document.dispatchEvent(new CustomEvent('harnvelready'));
                document.documentElement.dataset.ready = '';
                installable();
                setTimeout(() => {
                    if (!separatorRead)
                        readDecimalSeparator();
                });
            });
        });
    });
})();
