'use strict';
// The planner beside the window: what one more point of each quantity is worth after each
// "계산", build B against the window, both builds as a link, and builds kept in the browser.
// Every figure, every rule and every text comes from the WebAssembly core, which the window's
// script shares once it has it. Text from a link, from storage or typed by the player reaches
// the page only as a field's value, a text node or an attribute value.
(() => {
    const byId = (id) => document.getElementById(id);
    const planner = byId('planner');
    const form = byId('form');
    const INPUTS = Array.from({length: 12}, (_, i) => `edt${i + 1}`);
    const RESULTS = ['lbl17', 'lbl18', 'lbl21', 'lbl29'];
    // Each row of the worth table with its cells, looked up once.
    const worthRows = Array.from(byId('worth').tBodies[0].rows, (tr) => {
        const name = tr.id.slice('worth-'.length);
        return {tr, after: byId(`after-${name}`), rise: byId(`rise-${name}`), points: byId(`points-${name}`),
            bar: byId(`bar-${name}`), best: byId(`best-${name}`)};
    });
    const bFields = INPUTS.map((id) => byId(`b-${id}`));
    const link = byId('share-link');
    const STORE = 'harnvel.builds.v1';
    const KEPT_BUILDS = 50;

    let core = null;
    let session = null;  // the planner's session in the core, once the core is there

    const text = (key) => core.PlannerText(key);
    // A message with what it quotes in place; a function keeps "$" in a name as it is.
    const filled = (key, name, figure = '') => text(key).replace('{name}', () => name)
        .replace('{figure}', () => String(figure));
    const windowTexts = () => INPUTS.map((id) => byId(id).value);
    const bTexts = () => bFields.map((field) => field.value);
    const setTexts = (fields, texts) => fields.forEach((field, i) => { field.value = texts[i]; });
    const windowFields = () => INPUTS.map((id) => byId(id));
    // A text is written only when it changes (a live region announces a change only), into the
    // element's one text node where it has one: cheaper than replacing the node.
    const show = (element, shown) => {
        if (element.textContent === shown)
            return;
        const only = element.firstChild;
        if (only && !only.nextSibling && only.nodeType === Node.TEXT_NODE && shown !== '')
            only.data = shown;
        else
            element.textContent = shown;
    };
    // Each message is a paragraph of its own: those said at start stand together, and a later
    // one (a save, a copy) replaces them.
    const messages = byId('planner-message');
    const sayAlso = (message) => {
        const paragraph = document.createElement('p');
        paragraph.textContent = message;
        messages.append(paragraph);
    };
    const say = (message) => {
        messages.replaceChildren();
        sayAlso(message);
    };

    // --- the worth of one more point, after each of the window's calculations ---

    // A cell is written only when its text changes: each write lays the whole table out again.
    let bestMark = null;
    function showWorth(table) {
        bestMark ??= ` ${text('best')}`;
        const top = Math.max(0, ...table.rows.map((row) => row.percent ?? 0));
        worthRows.forEach((cells, i) => {
            const row = table.rows[i];
            show(cells.after, row.after);
            show(cells.rise, row.rise);
            show(cells.points, row.points);
            const width = top > 0 && row.percent > 0 ? `${(row.percent / top) * 100}%` : '0px';
            if (cells.bar.style.width !== width)
                cells.bar.style.width = width;
            const best = i === table.best;
            cells.tr.classList.toggle('best', best);
            show(cells.best, best ? bestMark : '');
        });
        show(byId('worth-summary'), table.summary);
    }

    // After each of the window's calculations, as the window's script announces it with the texts
    // it began with and those it left: B takes those it began with while it follows the window,
    // and the table is worked out once the frame with the window's results is painted.
    document.addEventListener('harnvelcalculated', (event) => {
        const {began, left} = event.detail;
        const answer = JSON.parse(session.windowCalculated(INPUTS.map((id) => began[id]), INPUTS.map((id) => left[id])));
        if (answer.b)
            setTexts(bFields, answer.b);
        showStale();
        requestAnimationFrame(() => setTimeout(() => {
            showWorth(answer.worth);
            // B against the new A in a task of its own: the table is shown first.
            setTimeout(compareB);
        }));
    });

    // --- build B against the window ---

    function showComparison(answer) {
        const comparison = JSON.parse(answer);
        comparison.results.forEach((result, i) => {
            const id = RESULTS[i];
            byId(`b-${id}`).textContent = result.b;
            byId(`d-${id}`).textContent = result.difference;
            const mark = byId(`mark-${id}`);
            mark.textContent = result.mark ? ` ${result.mark}` : '';
            mark.parentElement.dataset.better = result.better > 0 ? 'b' : result.better < 0 ? 'a' : '';
        });
        byId('b-error').textContent = comparison.error;
        show(byId('compare-summary'), comparison.summary);
    }
    const compareB = () => showComparison(session.compareB());
    // B as the player made it: it no longer follows the window.
    const bChanged = () => showComparison(session.setB(bTexts()));

    // The window's keys (its script refuses typed non-digits in every field marked for them),
    // and a field entered selects its whole text.
    for (const field of bFields) {
        field.addEventListener('focus', () => field.select());
        field.addEventListener('click', (event) => {
            if (event.detail === 0 || event.detail % 2 === 1)
                setTimeout(() => field.select());
        });
        field.addEventListener('input', () => {
            if (core)
                bChanged();
        });
    }

    // The window's script reads a new separator first, as the first listener.
    window.addEventListener('languagechange', () => {
        if (core)
            compareB();
    });

    byId('b-copy').addEventListener('click', () => {
        setTexts(bFields, windowTexts());
        bChanged();
    });
    byId('b-to-a').addEventListener('click', () => {
        setTexts(windowFields(), bTexts());
        showStale();
    });

    // --- whether the window still holds what its last calculation left ---

    // After every handler of the window's and the planner's that may change a field: typing, a
    // reset, a loaded build, "b-to-a". The window's own results stay until "계산", as always.
    function showStale() {
        const stale = byId('planner-stale');
        if (!core)
            return;
        const message = session.stale(windowTexts()) ? text('stale') : '';
        show(stale, message);
        stale.hidden = message === '';
    }
    document.addEventListener('input', showStale);
    document.addEventListener('click', showStale);

    // --- moving between the window and the planner ---

    const focusable = () => Array.from(planner.querySelectorAll('input, button, a[href]'))
        .filter((element) => !element.disabled && element.getClientRects().length > 0);
    let inWindow = null;
    let inPlanner = null;
    form.addEventListener('focusin', (event) => { inWindow = event.target; });
    planner.addEventListener('focusin', (event) => { inPlanner = event.target; });

    // F6 moves between the two panes, to where the focus was in each; before the planner's
    // contents are shown there is nowhere to move to.
    const shown = () => document.documentElement.dataset.ready !== undefined;
    document.addEventListener('keydown', (event) => {
        if (event.key !== 'F6' || event.ctrlKey || event.altKey || event.metaKey || !shown() ||
            document.querySelector('dialog[open]'))
            return;
        event.preventDefault();
        if (planner.contains(document.activeElement))
            (inWindow?.isConnected ? inWindow : byId('edt1')).focus();
        else
            (inPlanner?.isConnected && planner.contains(inPlanner) ? inPlanner : focusable()[0]).focus();
    });

    // Tab goes round the planner's own controls, as it goes round the window's.
    planner.addEventListener('keydown', (event) => {
        if (event.key !== 'Tab' || event.ctrlKey || event.altKey || event.metaKey)
            return;
        const stops = focusable();
        const at = stops.indexOf(document.activeElement);
        if (at < 0)
            return;
        event.preventDefault();
        stops[(at + (event.shiftKey ? stops.length - 1 : 1)) % stops.length].focus();
    });

    // --- the link of both builds ---

    const pageAddress = () => location.href.split('#')[0];
    function updateLink() {
        if (core)
            link.href = `${pageAddress()}#${core.PlannerLinkFragment(windowTexts(), bTexts())}`;
    }
    // After every handler of the window's and the planner's that may change a text.
    document.addEventListener('input', updateLink);
    document.addEventListener('click', updateLink);

    byId('share-copy').addEventListener('click', () => {
        updateLink();
        Promise.resolve().then(() => navigator.clipboard.writeText(link.href))
            .then(() => say(text('share-copied')), () => say(text('share-copy-failed')));
    });

    // A link fills both builds and leaves the address, so that a reload keeps later edits, and the
    // window then calculates as a click on "계산" would, dialogs included, which give the focus
    // back to edt1; any other fragment is refused whole and changes nothing. True when it filled
    // them.
    function openLink() {
        const opening = JSON.parse(session.openLink(location.hash.slice(1)));
        if (!opening)
            return false;
        const status = byId('link-status');
        status.textContent = opening.status;
        status.hidden = false;
        sayAlso(opening.status);
        if (!opening.a)
            return false;
        setTexts(windowFields(), opening.a);
        setTexts(bFields, opening.b);
        history.replaceState(history.state, '', pageAddress());
        return true;
    }
    function calculateLinked() {
        byId('edt1').focus();
        byId('btn2').click();
    }
    window.addEventListener('hashchange', () => {
        if (core && openLink()) {
            calculateLinked();
            compareB();
            updateLink();
        }
    });

    // --- builds kept in the browser ---

    const builds = new Map();  // name → twelve texts, oldest first

    function storage() {
        try {
            return window.localStorage;
        } catch {
            return null;  // refused, as in some private windows
        }
    }

    // What another page of this origin or an older version wrote is read by the link's rules.
    function readKept() {
        let stored = null;
        try {
            stored = storage()?.getItem(STORE) ?? null;
        } catch {
            stored = null;
        }
        if (stored === null)
            return;
        let list = null;
        try {
            list = JSON.parse(stored);
        } catch {
            list = null;
        }
        const entries = Array.isArray(list) ? list : [];
        let skipped = Array.isArray(list) ? 0 : 1;
        for (const entry of entries) {
            const texts = entry && typeof entry.name === 'string' && typeof entry.texts === 'string' &&
                core.PlannerIsBuildName(entry.name) ? JSON.parse(core.PlannerReadTextList(entry.texts)) : null;
            if (texts === null) {
                skipped += 1;
                continue;
            }
            builds.delete(entry.name);
            builds.set(entry.name, texts);
        }
        while (builds.size > KEPT_BUILDS)
            builds.delete(builds.keys().next().value);
        if (skipped)
            sayAlso(filled('stored-skipped', '', skipped));
    }

    function writeKept() {
        try {
            const list = Array.from(builds, ([name, texts]) => ({name, texts: core.PlannerTextList(texts)}));
            storage().setItem(STORE, JSON.stringify(list));
            return true;
        } catch {
            return false;
        }
    }

    function keptButton(kind, name, labelId, act) {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = `planner-button ${kind}`;
        button.textContent = text(kind);
        button.setAttribute('aria-describedby', labelId);
        button.addEventListener('click', () => act(name));
        return button;
    }

    function showKept() {
        const list = byId('builds');
        const items = Array.from(builds.keys()).reverse().map((name, i) => {
            const item = document.createElement('li');
            item.dataset.build = name;
            const title = document.createElement('span');
            title.className = 'build-title';
            title.id = `build-${i}`;
            title.textContent = name;
            item.append(title,
                keptButton('load', name, title.id, (chosen) => setTexts(windowFields(), builds.get(chosen))),
                keptButton('load-b', name, title.id, (chosen) => {
                    setTexts(bFields, builds.get(chosen));
                    compareB();
                }),
                keptButton('delete', name, title.id, forget));
            return item;
        });
        list.replaceChildren(...items);
    }

    function forget(name) {
        builds.delete(name);
        showKept();
        byId('build-name').focus();
        if (!writeKept())
            say(text('storage-refused'));
    }

    const twoDigits = (n) => String(n).padStart(2, '0');
    function now() {
        const d = new Date();
        return `${d.getFullYear()}-${twoDigits(d.getMonth() + 1)}-${twoDigits(d.getDate())} ` +
            `${twoDigits(d.getHours())}:${twoDigits(d.getMinutes())}:${twoDigits(d.getSeconds())}`;
    }

    byId('build-save').addEventListener('click', () => {
        if (!core)
            return;
        const name = byId('build-name').value.trim() || now();
        if (!core.PlannerIsBuildName(name)) {
            say(text('name-refused'));
            return;
        }
        builds.delete(name);
        builds.set(name, windowTexts());
        let dropped = null;
        if (builds.size > KEPT_BUILDS) {
            dropped = builds.keys().next().value;
            builds.delete(dropped);
        }
        showKept();
        if (!writeKept())
            say(text('storage-refused'));
        else
            say(dropped === null ? filled('saved', name) : filled('dropped', name, dropped));
    });

    // --- start ---

    // A link fills the fields as soon as the core is there, before the window's fields take input;
    // its calculation and the rest (kept builds, B's comparison, the link of what the fields then
    // hold) wait until they do.
    let linked = false;
    document.addEventListener('harnvelcore', (event) => {
        core = event.detail;
        session = new core.PlannerSession();
        linked = openLink();
    }, {once: true});
    document.addEventListener('harnvelready', () => {
        readKept();
        showKept();
        if (linked)
            calculateLinked();
        compareB();
        updateLink();
    }, {once: true});
})();
