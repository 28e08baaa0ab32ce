'use strict';
// The planner beside the window: what each quantity raised by the player's step is worth after
// each "계산" and its chart, build B against the window, both builds as a link, and builds and
// steps kept in the browser. Every figure, rule and text comes from the planner's session in the
// WebAssembly core, which the window's script shares once it has it; this script only writes the
// page, moves the focus, schedules, and reads and writes the clipboard and the storage. Text from
// a link, from storage or typed by the player reaches the page only as a field's value, a text
// node or an attribute value.
(() => {
    const byId = (id) => document.getElementById(id);
    const planner = byId('planner');
    const form = byId('form');
    const INPUTS = Array.from({length: 12}, (_, i) => `edt${i + 1}`);
    const RESULTS = ['lbl17', 'lbl18', 'lbl21', 'lbl29'];
    // Each row of the worth table with its cells, looked up once.
    const worthRows = Array.from(byId('worth').tBodies[0].rows, (tr) => {
        const name = tr.id.slice('worth-'.length);
        return {name, tr, step: byId(`step-${name}`), after: byId(`after-${name}`), rise: byId(`rise-${name}`),
            points: byId(`points-${name}`), bar: byId(`bar-${name}`), best: byId(`best-${name}`)};
    });
    const bFields = INPUTS.map((id) => byId(`b-${id}`));
    const link = byId('share-link');
    const chartRow = byId('worth-chart-row');
    const buildsOrder = byId('builds-order');
    const undoButton = byId('build-undo');
    const BUILDS = 'harnvel.builds.v1';
    const STEPS = 'harnvel.steps.v1';

    let core = null;
    let session = null;  // the planner's session in the core, once the core is there

    const text = (key) => core.PlannerText(key);
    const windowTexts = () => INPUTS.map((id) => byId(id).value);
    const bTexts = () => bFields.map((field) => field.value);
    const setTexts = (fields, texts) => fields.forEach((field, i) => { field.value = texts[i]; });
    const windowFields = () => INPUTS.map((id) => byId(id));

    // --- messages ---

    // Each message is a paragraph of its own (page_text.js): those said at start stand together,
    // and a later one (a save, a copy) replaces them.
    const messages = byId('planner-message');
    const plain = (message) => [{text: message, quoted: false}];
    const sayAlso = (pieces) => messages.append(paragraphOf(pieces));
    const say = (pieces) => messages.replaceChildren(paragraphOf(pieces));

    // --- the browser's storage ---

    function storage() {
        try {
            return window.localStorage;
        } catch {
            return null;  // refused, as in some private windows
        }
    }
    function readStored(key) {
        try {
            return storage()?.getItem(key) ?? '';
        } catch {
            return '';
        }
    }
    // False when the storage refused the write.
    function writeStored(key, value) {
        try {
            storage().setItem(key, value);
            return true;
        } catch {
            return false;
        }
    }
    // Every change re-reads the stored text and applies only the player's change, one page at a
    // time where the browser can say so.
    const withLock = (name, work) => (navigator.locks
        ? navigator.locks.request(name, work) : Promise.resolve().then(work));

    // --- the worth of each quantity raised by its step, after each of the window's calculations ---

    // A cell is written only when its text changes: each write lays the whole table out again.
    let bestMark = null;
    // Before the first calculation there is no table to show.
    function showWorth(table) {
        if (!table)
            return;
        bestMark ??= ` ${text('best')}`;
        worthRows.forEach((cells, i) => {
            const row = table.rows[i];
            show(cells.after, row.after);
            show(cells.rise, row.rise);
            show(cells.points, row.points);
            const width = row.bar > 0 ? `${row.bar * 100}%` : '0px';
            if (cells.bar.style.width !== width)
                cells.bar.style.width = width;
            const best = i === table.best;
            cells.tr.classList.toggle('best', best);
            show(cells.best, best ? bestMark : '');
            const refused = row.refusal !== '';
            if (cells.step.hasAttribute('aria-invalid') !== refused)
                cells.step.toggleAttribute('aria-invalid', refused);
        });
        show(byId('steps-message'), table.steps);
        show(byId('worth-summary'), table.summary);
    }

    // After each of the window's calculations, as the window's script announces it with the texts
    // it began with and those it left: B takes those it began with while it follows the window,
    // and the tables are worked out once the frame with the window's results is painted.
    let chartChosen = false;  // the player chose the chart's row; until then it shows the best
    document.addEventListener('harnvelcalculated', (event) => {
        const {began, left} = event.detail;
        const answer = JSON.parse(session.windowCalculated(INPUTS.map((id) => began[id]),
            INPUTS.map((id) => left[id])));
        if (answer.b)
            setTexts(bFields, answer.b);
        showStale();
        requestAnimationFrame(() => setTimeout(() => {
            showWorth(answer.worth);
            if (!chartChosen && answer.worth.best !== null)
                chartRow.selectedIndex = answer.worth.best;
            // B, the chart and the kept builds' figures against the new A in a task of their own:
            // the table is shown first.
            setTimeout(() => {
                compareB();
                showChart();
                showKept(JSON.parse(session.readKept(readStored(BUILDS), buildsOrder.value)).builds);
            });
        }));
    });

    // A step takes effect at once for the last calculation, and is kept at once, in the same task
    // as the keystroke (read, changed in its one row, written), so that a reload right after
    // typing loses nothing.
    worthRows.forEach((cells, row) => {
        cells.step.addEventListener('input', () => {
            if (!core)
                return;
            if (!writeStored(STEPS, session.setStep(readStored(STEPS), row, cells.step.value)))
                say(plain(text('storage-refused')));
            showWorth(JSON.parse(session.worth()));
            if (chartRow.selectedIndex === row)
                showChart();
        });
    });

    // --- the chart of one row ---

    const SVG = 'http://www.w3.org/2000/svg';
    const CHART = {width: 400, height: 160, left: 8, right: 8, top: 16, bottom: 18};
    function svg(name, attributes, content) {
        const element = document.createElementNS(SVG, name);
        for (const [key, value] of Object.entries(attributes))
            element.setAttribute(key, String(value));
        if (content !== undefined)
            element.textContent = content;
        return element;
    }
    const chartX = (x) => CHART.left + x * (CHART.width - CHART.left - CHART.right);
    const chartY = (y) => CHART.height - CHART.bottom - y * (CHART.height - CHART.top - CHART.bottom);
    // A curve's points that have a figure, as polyline segments broken where one has none.
    function curve(points, className) {
        const group = svg('g', {class: className});
        let segment = [];
        const flush = () => {
            if (segment.length > 1)
                group.append(svg('polyline', {points: segment.join(' ')}));
            segment = [];
        };
        for (const point of points) {
            if (point.y === null)
                flush();
            else
                segment.push(`${chartX(point.x).toFixed(1)},${chartY(point.y).toFixed(1)}`);
        }
        flush();
        return group;
    }
    function showChart() {
        const picture = byId('worth-chart');
        const body = byId('worth-chart-table').tBodies[0];
        const chart = JSON.parse(session.chart(chartRow.selectedIndex));
        if (!chart || chart.a.length === 0) {
            picture.replaceChildren();
            body.replaceChildren();
            return;
        }
        const frame = svg('svg', {viewBox: `0 0 ${CHART.width} ${CHART.height}`, 'aria-hidden': 'true'});
        frame.append(svg('path', {class: 'chart-grid',
            d: `M${chartX(0)},${chartY(0)}H${chartX(1)}M${chartX(0)},${chartY(1)}H${chartX(1)}`}));
        // The figures at the bottom and the top of the box, from the points that lie there.
        const all = chart.a.concat(chart.b);
        const lowest = all.find((point) => point.y === 0);
        const highest = all.find((point) => point.y === 1);
        if (lowest)
            frame.append(svg('text', {class: 'chart-label', x: chartX(0), y: chartY(0) + 14}, lowest.expected));
        if (highest && highest !== lowest)
            frame.append(svg('text', {class: 'chart-label', x: chartX(0), y: chartY(1) - 4}, highest.expected));
        if (chart.b.length)
            frame.append(curve(chart.b, 'chart-b'));
        frame.append(curve(chart.a, 'chart-a'));
        const marked = chart.a.find((point) => point.marked && point.y !== null);
        if (marked)
            frame.append(svg('circle', {class: 'chart-point', cx: chartX(marked.x), cy: chartY(marked.y), r: 4}));
        picture.replaceChildren(frame);
        body.replaceChildren(...chart.a.map((point, i) => {
            const tr = document.createElement('tr');
            for (const cell of [String(i), point.raised, point.expected]) {
                const td = document.createElement('td');
                td.className = 'figure';
                td.textContent = cell;
                tr.append(td);
            }
            return tr;
        }));
    }
    chartRow.addEventListener('change', () => {
        chartChosen = true;
        if (core)
            showChart();
    });

    // --- build B against the window ---

    function showComparison(answer) {
        const comparison = JSON.parse(answer);
        comparison.results.forEach((result, i) => {
            const id = RESULTS[i];
            byId(`b-${id}`).textContent = result.b;
            byId(`d-${id}`).textContent = result.difference;
            byId(`dv-${id}`).textContent = result.whole;
            const mark = byId(`mark-${id}`);
            mark.textContent = result.mark ? ` ${result.mark}` : '';
            mark.parentElement.dataset.better = result.better > 0 ? 'b' : result.better < 0 ? 'a' : '';
        });
        byId('b-error').textContent = comparison.error;
        show(byId('compare-summary'), comparison.summary);
    }
    const compareB = () => showComparison(session.compareB());
    // B as the player made it: it no longer follows the window.
    const bChanged = () => {
        showComparison(session.setB(bTexts()));
        showChart();
    };

    // B's fields and the steps take the window's keys (its script refuses typed non-digits in
    // every field marked for them), and a field entered selects its whole text, as the window's do.
    for (const field of [...bFields, ...worthRows.map((cells) => cells.step)]) {
        field.addEventListener('focus', () => field.select());
        field.addEventListener('click', (event) => {
            if (event.detail === 0 || event.detail % 2 === 1)
                setTimeout(() => field.select());
        });
    }
    for (const field of bFields) {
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

    const focusable = () => Array.from(planner.querySelectorAll('input, select, textarea, button, a[href]'))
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
    // The items' script puts the player's list into it where it fits.
    function updateLink() {
        if (!core)
            return;
        const share = {a: windowTexts(), b: bTexts(), fragment: ''};
        document.dispatchEvent(new CustomEvent('harnvelshare', {detail: share}));
        link.href = `${pageAddress()}#${share.fragment || core.PlannerLinkFragment(share.a, share.b)}`;
    }
    // After every handler of the window's and the planner's that may change a text.
    document.addEventListener('input', updateLink);
    document.addEventListener('click', updateLink);

    byId('share-copy').addEventListener('click', () => {
        updateLink();
        Promise.resolve().then(() => navigator.clipboard.writeText(link.href))
            .then(() => say(plain(text('share-copied'))), () => say(plain(text('share-copy-failed'))));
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
        sayAlso(plain(opening.status));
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

    function keptButton(kind, labelId, act) {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = `planner-button ${kind}`;
        button.textContent = text(kind);
        button.setAttribute('aria-describedby', labelId);
        button.addEventListener('click', act);
        return button;
    }
    function keptSpan(className, content) {
        const span = document.createElement('span');
        span.className = className;
        span.textContent = content;
        return span;
    }

    function showKept(builds) {
        byId('builds').replaceChildren(...builds.map((build, i) => {
            const item = document.createElement('li');
            item.dataset.build = build.name;
            const title = keptSpan('build-title', build.name);
            title.id = `build-${i}`;
            item.append(title, keptSpan('build-lbl29', build.lbl29), keptSpan('build-rise', build.rise),
                keptButton('load', title.id, () => {
                    setTexts(windowFields(), build.texts);
                    showStale();
                }),
                keptButton('load-b', title.id, () => {
                    setTexts(bFields, build.texts);
                    bChanged();
                }),
                keptButton('delete', title.id, () => {
                    changeKept((stored) => session.deleteBuild(stored, build.name, buildsOrder.value));
                    byId('build-name').focus();
                }));
            return item;
        }));
    }
    const showStoredKept = () => showKept(JSON.parse(session.readKept(readStored(BUILDS), buildsOrder.value)).builds);

    // A change made on the stored list as read now: written, then shown with its message and its
    // undo; when the storage refuses the write, the stored list is shown and nothing is lost.
    function changeKept(change) {
        withLock('harnvel.builds', () => {
            let answer = JSON.parse(change(readStored(BUILDS)));
            if (answer === null)
                return;
            if (answer.stored !== null) {
                if (writeStored(BUILDS, answer.stored))
                    session.keptWritten();
                else
                    answer = JSON.parse(session.keptWriteFailed(readStored(BUILDS), buildsOrder.value));
            }
            showKept(answer.builds);
            say(answer.message);
            undoButton.hidden = !session.canUndoKept();
        });
    }

    function now() {
        const d = new Date();
        return {year: d.getFullYear(), month: d.getMonth() + 1, day: d.getDate(), hour: d.getHours(),
            minute: d.getMinutes(), second: d.getSeconds()};
    }
    byId('build-save').addEventListener('click', () => {
        if (!core)
            return;
        const name = byId('build-name').value;
        const texts = windowTexts();
        changeKept((stored) => session.saveBuild(stored, name, texts, now(), buildsOrder.value));
    });
    undoButton.addEventListener('click', () => {
        changeKept((stored) => session.undoKept(stored, buildsOrder.value));
    });
    buildsOrder.addEventListener('change', () => {
        if (core)
            showStoredKept();
    });
    // Another page of this origin changed the kept builds: this one shows them as they are now.
    window.addEventListener('storage', (event) => {
        if (core && (event.key === BUILDS || event.key === null))
            showStoredKept();
    });

    // --- start ---

    // A link fills the fields as soon as the core is there, before the window's fields take input;
    // its calculation and the rest (kept builds and steps, B's comparison, the link of what the
    // fields then hold) wait until they do.
    let linked = false;
    document.addEventListener('harnvelcore', (event) => {
        core = event.detail;
        session = new core.PlannerSession();
        linked = openLink();
    }, {once: true});
    document.addEventListener('harnvelready', () => {
        const kept = JSON.parse(session.readKept(readStored(BUILDS), buildsOrder.value));
        showKept(kept.builds);
        kept.messages.forEach(sayAlso);
        JSON.parse(session.readSteps(readStored(STEPS))).forEach((step, i) => {
            worthRows[i].step.value = step;
        });
        if (linked)
            calculateLinked();
        compareB();
        updateLink();
    }, {once: true});
})();
