'use strict';
// The player's items beside the window: the list typed into the page or pasted as a table, kept
// in the browser and carried by a link, and after each "계산" and each change of the list each
// candidate swapped in alone, the best sets of an exhaustive search and the order of swaps to the
// best. Every rule, figure and text comes from the items' session in the WebAssembly core. The
// search runs in parts across workers, each with a core of its own; where no worker can start
// (the page opened from the file system) it runs here in slices short enough for the page to take
// input all the while.
// This script only writes the page, schedules, and reads and writes the clipboard and the storage.
// Text from a table, a link or storage reaches the page only as a field's value, a text node or
// an attribute value.
(() => {
    const byId = (id) => document.getElementById(id);
    const INPUTS = Array.from({length: 12}, (_, i) => `edt${i + 1}`);
    const KEPT = 'harnvel.items.v1';
    const SLICE_MS = 8;       // the longest the page's thread weighs sets before it takes input again
    const REPORT_MS = 100;    // how often what a search has found so far is shown
    const PROGRESS_MS = 200;  // a search that takes longer shows how far it has come and can be stopped

    const list = byId('item-list');
    const itemTemplate = byId('item-list-template').content.firstElementChild;
    // Each figure's box of the template by its field, in the window's tab order.
    const figureBoxes = new Map(Array.from(itemTemplate.querySelectorAll('.item-figure-box'),
        (box) => [box.dataset.field, box]));
    const FIGURES = Array.from(figureBoxes.keys());
    const setTemplate = byId('best-sets-template').content.firstElementChild;
    const stepTemplate = byId('upgrade-order-template').content.firstElementChild;
    const swapsBody = byId('item-swaps').tBodies[0];
    const bestSets = byId('best-sets');
    const steps = byId('upgrade-order');
    const progress = byId('search-progress');
    const cancel = byId('search-cancel');
    const messages = byId('items-message');

    let core = null;
    let session = null;  // the items' session in the core, once the core is there
    let linked = false;  // the page was opened with a link that carried a list

    const itemText = (key) => core.ItemText(key);
    // --- messages (each a paragraph of page_text.js's) ---

    const plain = (text) => [{text, quoted: false}];
    const say = (...said) => messages.replaceChildren(...said.map(paragraphOf));
    const sayAlso = (pieces) => messages.append(paragraphOf(pieces));

    // --- the browser's storage, as the planner's script uses it ---

    function readStored() {
        try {
            return window.localStorage.getItem(KEPT) ?? '';
        } catch {
            return '';  // refused, as in some private windows
        }
    }
    function writeStored(value) {
        try {
            window.localStorage.setItem(KEPT, value);
            return true;
        } catch {
            return false;
        }
    }
    // The changes not yet kept, made on the stored text as read now, one page at a time where the
    // browser can say so; a write the storage refuses keeps them for the next.
    function keep() {
        const work = () => {
            const stored = JSON.parse(session.storeText(readStored()));
            if (stored === null)
                return;
            if (writeStored(stored))
                session.written();
            else
                say(plain(core.PlannerText('storage-refused')));
        };
        if (navigator.locks)
            navigator.locks.request('harnvel.items', work);
        else
            Promise.resolve().then(work);
    }

    // --- the list ---

    const items = new Map();  // each item's element by the item's name
    let itemCount = 0;  // for the ids that name an item's parts

    const columnOf = (field) => Number(field.dataset.column);

    function setValue(field, value, editing) {
        if (field !== editing && field.value !== value)
            field.value = value;
    }

    // The figure's box in its place among the item's boxes, in the window's tab order.
    function figureBox(element, field) {
        const boxes = element.querySelector('.item-figures');
        let box = boxes.querySelector(`.item-figure-box[data-field="${field}"]`);
        if (box)
            return box;
        box = figureBoxes.get(field).cloneNode(true);
        const input = box.querySelector('input');
        input.addEventListener('input', () => edited(input));
        const later = FIGURES.slice(FIGURES.indexOf(field) + 1)
            .map((name) => boxes.querySelector(`.item-figure-box[data-field="${name}"]`)).find(Boolean);
        boxes.insertBefore(box, later ?? boxes.querySelector('.item-add-figure'));
        return box;
    }

    function newItemElement() {
        const element = itemTemplate.cloneNode(true);
        element.querySelectorAll('.item-figure-box').forEach((box) => box.remove());
        const id = `item-${++itemCount}`;
        const name = element.querySelector('.item-name');
        name.id = `${id}-name`;
        element.querySelector('.item-fault-note').id = `${id}-fault`;
        const remove = element.querySelector('.item-remove');
        remove.setAttribute('aria-describedby', name.id);
        // A name or a slot is taken once typed (the field left or Enter pressed), not at each key:
        // one the list's rules refuse goes back to what the item holds, and the message says why.
        for (const field of [name, element.querySelector('.item-slot')])
            field.addEventListener('change', () => edited(field));
        const state = element.querySelector('.item-state');
        state.addEventListener('change', () => edited(state));
        const choice = element.querySelector('.item-add-figure');
        choice.addEventListener('change', () => {
            const field = choice.value;
            choice.value = '';
            if (field)
                figureBox(element, field).querySelector('input').focus();
        });
        remove.addEventListener('click', () => removed(element));
        return element;
    }

    function fill(element, item, editing) {
        element.dataset.item = item.name;
        setValue(element.querySelector('.item-name'), item.name, editing);
        setValue(element.querySelector('.item-slot'), item.slot, editing);
        setValue(element.querySelector('.item-state'), item.state, editing);
        for (const field of FIGURES) {
            const text = item.figures[field] ?? '';
            const box = text === '' ? element.querySelector(`.item-figure-box[data-field="${field}"]`)
                : figureBox(element, field);
            if (box)
                setValue(box.querySelector('input'), text, editing);
        }
        element.classList.toggle('item-fault', item.faulty);
        const note = element.querySelector('.item-fault-note');
        note.hidden = !item.faulty;
        for (const input of element.querySelectorAll('.item-figure')) {
            if (item.faulty)
                input.setAttribute('aria-describedby', note.id);
            else
                input.removeAttribute('aria-describedby');
        }
    }

    // The list as the session holds it: each item's element kept and moved, so that a field being
    // typed into keeps its focus and its text.
    function showList(shown, editing) {
        const next = new Map();
        let at = list.firstElementChild;
        for (const item of shown) {
            const element = items.get(item.name) ?? newItemElement();
            fill(element, item, editing);
            next.set(item.name, element);
            if (at === element)
                at = at.nextElementSibling;
            else
                list.insertBefore(element, at);
        }
        while (at) {
            const after = at.nextElementSibling;
            at.remove();
            at = after;
        }
        items.clear();
        next.forEach((element, name) => items.set(name, element));
    }

    // One cell of an item typed or chosen: the session takes it, or says why not and the field
    // shows what the item holds. A figure's field keeps what was typed, whatever it is.
    function edited(field) {
        const element = field.closest('.item');
        const name = element.dataset.item;
        const answer = JSON.parse(session.edit(name, columnOf(field), field.value));
        if (!answer.refused && columnOf(field) === 0) {
            items.delete(name);
            items.set(field.value, element);
        }
        stepped(answer, answer.refused ? null : field);
    }

    function removed(element) {
        const next = element.nextElementSibling ?? element.previousElementSibling;
        stepped(JSON.parse(session.remove(element.dataset.item)));
        (next?.querySelector('.item-name') ?? byId('items-add')).focus();
    }

    byId('items-add').addEventListener('click', () => {
        if (!core)
            return;
        const answer = JSON.parse(session.add());
        stepped(answer);
        if (!answer.said.length) {
            const name = items.get(answer.list.at(-1).name).querySelector('.item-name');
            name.focus();
            name.select();
        }
    });

    // Enter goes on to the next field of the list, and from the last to "장비 추가".
    list.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' || event.isComposing || !(event.target instanceof HTMLInputElement))
            return;
        event.preventDefault();
        const fields = Array.from(list.querySelectorAll('input, select'));
        (fields[fields.indexOf(event.target) + 1] ?? byId('items-add')).focus();
    });

    // --- from and to a spreadsheet ---

    byId('items-import').addEventListener('click', () => {
        if (!core)
            return;
        const paste = byId('items-paste');
        const answer = JSON.parse(session.importTable(paste.value));
        if (!answer.refused)
            paste.value = '';
        stepped(answer);
    });
    byId('items-copy').addEventListener('click', () => {
        if (!core)
            return;
        const table = session.table();
        Promise.resolve().then(() => navigator.clipboard.writeText(table))
            .then(() => say(plain(itemText('items-copied'))), () => say(plain(itemText('items-copy-failed'))));
    });

    // --- a link's list, kept or not ---

    byId('items-keep').addEventListener('click', () => stepped(JSON.parse(session.keep())));
    byId('items-restore').addEventListener('click', () => stepped(JSON.parse(session.restore(readStored()))));

    // The share link carries the list where it fits; where it does not, the planner says once
    // that "표 복사" carries it.
    let carried = true;
    document.addEventListener('harnvelshare', (event) => {
        if (!core)
            return;
        const shared = JSON.parse(session.share(event.detail.a, event.detail.b));
        event.detail.fragment = shared.fragment;
        if (carried && !shared.carries)
            sayAlso(plain(itemText('items-not-linked')));
        carried = shared.carries;
    });

    // --- what the sections show ---

    function showSwaps(swaps) {
        while (swapsBody.rows.length > swaps.length)
            swapsBody.lastElementChild.remove();
        swaps.forEach((swap, i) => {
            let row = swapsBody.rows[i];
            if (!row) {
                row = swapsBody.insertRow();
                const head = document.createElement('th');
                head.scope = 'row';
                row.append(head);
                for (const kind of ['swap-for', 'swap-expected', 'swap-rise'])
                    row.insertCell().className = kind;
            }
            row.dataset.item = swap.item;
            show(row.cells[0], swap.item);
            show(row.cells[1], swap.replaces);
            show(row.cells[2], swap.expected);
            show(row.cells[3], swap.rise);
        });
    }

    // A list's elements kept by position, made as it grows.
    function showEach(parent, make, entries, fillEntry) {
        while (parent.children.length > entries.length)
            parent.lastElementChild.remove();
        entries.forEach((entry, i) => fillEntry(parent.children[i] ?? parent.appendChild(make()), entry, i));
    }

    // A best set's element; its button wears the set the element shows when it is pressed.
    function newSetElement() {
        const element = setTemplate.cloneNode(true);
        element.querySelector('.set-wear').addEventListener('click', () => wearSet(element.run, element.set));
        return element;
    }

    function showSet(element, set, i, current) {
        element.dataset.rank = String(set.rank);
        const parts = ['lbl17', 'lbl18', 'lbl21', 'lbl29'];
        parts.forEach((part, k) => show(element.querySelector(`.set-${part}`), set.results[k]));
        show(element.querySelector('.set-rise'), set.rise);
        const swaps = element.querySelector('.set-swaps');
        swaps.id = `best-set-${i + 1}`;
        show(swaps, set.swaps);
        const wear = element.querySelector('.set-wear');
        wear.setAttribute('aria-describedby', swaps.id);
        wear.disabled = !set.wearable || !current;
        element.querySelector('.set-note').hidden = set.wearable;
        element.set = set.set;
    }

    function showStep(element, step, i) {
        element.dataset.step = String(i + 1);
        show(element.querySelector('.step-swap'), step.swap);
        show(element.querySelector('.step-lbl29'), step.expected);
        show(element.querySelector('.step-rise'), step.rise);
    }

    // What a search found so far, or nothing at all where there is no search.
    function showReport(report, run, stopped, current) {
        showEach(bestSets, newSetElement, report ? report.sets : [], (element, set, i) => {
            element.run = run;
            showSet(element, set, i, current);
        });
        showEach(steps, () => stepTemplate.cloneNode(true), report ? report.order : [], showStep);
        show(byId('best-summary'), report ? report.summary : '');
        show(byId('sets-failed'), report ? report.failed : '');
        show(byId('search-progress-text'), report ? report.progress : '');
        if (report) {
            progress.max = Math.max(report.total, 1);
            progress.value = report.settled;
        }
        byId('search-stopped').hidden = !stopped;
    }

    // --- the search ---

    // A search runs in parts, one in each worker, as many workers as the browser has cores, each
    // with a core of its own; what the parts report is merged here by the core. A part whose
    // worker fails runs here instead, from its start, and so does the one part of a search where
    // no worker can start.
    const WORKERS = Math.max(1, Math.floor(navigator.hardwareConcurrency) || 1);
    let workers = null;   // the workers that still run, made at the first search
    let running = null;   // the current search: {order, merge, parts, here, report, bar, done}

    // The page's thread's next slice of a search, one message posted for it at a time: a message
    // comes without the wait a timer has, and input goes before it.
    let slicing = null;
    let slicePosted = false;
    const sliceChannel = new MessageChannel();
    sliceChannel.port1.onmessage = () => {
        slicePosted = false;
        const work = slicing;
        slicing = null;
        work?.();
    };
    function nextSlice(work) {
        slicing = work;
        if (!slicePosted) {
            slicePosted = true;
            sliceChannel.port2.postMessage(null);
        }
    }

    function searchWorkers() {
        if (workers !== null)
            return workers;
        workers = [];
        for (let i = 0; i < WORKERS; i += 1) {
            let worker;
            try {
                worker = new Worker('search_worker.js');
            } catch {
                break;  // none can start here (the page opened from the file system)
            }
            worker.addEventListener('message', ({data}) => partReported(worker, data));
            // A worker that fails (its script refused or broken) leaves its part to the page.
            worker.addEventListener('error', (event) => {
                event.preventDefault();
                workerFailed(worker);
            });
            workers.push(worker);
        }
        return workers;
    }

    function partReported(worker, {run, part, report, done}) {
        if (!running || running.done || run !== running.order.run || running.parts[part]?.worker !== worker)
            return;
        if (!running.merge.take(part, report)) {
            workerFailed(worker);
            return;
        }
        running.parts[part].done = done;
        merged(running);
    }

    function workerFailed(worker) {
        worker.terminate();
        workers = workers.filter((w) => w !== worker);
        if (!running || running.done)
            return;
        running.parts.forEach((part, k) => {
            if (part.worker === worker && !part.done) {
                part.worker = null;
                searchHere(running, k);
            }
        });
    }

    // What the parts have found so far, shown every REPORT_MS and once every part is done; a new
    // tenth figure goes to every part still searching.
    function merged(run) {
        if (run.done)
            return;  // a report of the page's own parts that came after the last
        const all = run.parts.every((part) => part.done);
        const now = performance.now();
        if (!all && now - run.shownAt < REPORT_MS && run.report)
            return;
        run.shownAt = now;
        const report = JSON.parse(run.merge.report());
        if (report.bar !== null && report.bar > run.bar) {
            run.bar = report.bar;
            run.parts.forEach((part) => {
                if (part.done)
                    return;
                if (part.worker)
                    part.worker.postMessage({raise: run.order.run, bar: run.bar});
                else
                    part.search.raise(run.bar);
            });
        }
        run.report = report;
        if (all) {
            run.done = true;
            run.merge.delete();
            clearTimeout(run.timer);
            progress.hidden = true;
            cancel.hidden = true;
        }
        showReport(report, run.order.run, report.stopped, true);
    }

    // A part of the current search here, from its start: the page's thread weighs sets a slice at
    // a time, each step about half a millisecond long, the slice leaving room for a step longer
    // than the last one, one part after another where there are several.
    function searchHere(run, k) {
        const {list, a, separator} = run.order;
        const part = run.parts[k];
        part.search = new core.ItemsSearchPart(list, a, separator, k, run.parts.length);
        if (run.bar > -Infinity)
            part.search.raise(run.bar);
        part.budget = 16;
        run.here.push(k);
        if (run.here.length === 1)
            nextSlice(() => sliceHere(run));
    }

    // The part's report taken; a part done is deleted and leaves the page's parts.
    function takeHere(run, k, done) {
        const part = run.parts[k];
        run.merge.take(k, part.search.report());
        if (done) {
            part.done = true;
            part.search.delete();
            part.search = null;
            run.here = run.here.filter((i) => i !== k);
        }
    }

    function sliceHere(run) {
        const end = performance.now() + SLICE_MS;
        let took = 0;
        while (run.here.length && performance.now() + 2 * took <= end) {
            const k = run.here[0];
            const part = run.parts[k];
            const from = performance.now();
            const more = part.search.step(part.budget);
            took = performance.now() - from;
            part.budget = took < 0.25 ? part.budget * 2 : took > 0.5 ? Math.max(1, Math.floor(part.budget / 2)) : part.budget;
            if (!more)
                takeHere(run, k, true);
        }
        const more = run.here.length > 0;
        if (more && performance.now() - run.shownAt < REPORT_MS) {
            nextSlice(() => sliceHere(run));
            return;
        }
        // What was found shows in a task of its own.
        nextSlice(() => {
            run.here.forEach((k) => takeHere(run, k, false));
            merged(run);
            if (more)
                nextSlice(() => sliceHere(run));
        });
    }

    // Stops or drops the parts on the page's thread.
    function endHere(run, stop) {
        slicing = null;
        for (const k of [...run.here]) {
            if (stop) {
                run.parts[k].search.stop();
                takeHere(run, k, true);
            } else {
                run.parts[k].search.delete();
            }
        }
        run.here = [];
    }

    // A search superseded shows the best it had found, stopped, and none of its sets can be worn;
    // with no search to follow, the sections show none.
    function supersede(next) {
        if (running && !running.done) {
            running.done = true;
            clearTimeout(running.timer);
            endHere(running, false);
            for (const part of running.parts)
                if (part.worker && !part.done)
                    part.worker.postMessage({stop: running.order.run});
            running.merge.delete();
            if (running.report)
                showReport(running.report, running.order.run, true, false);
        }
        progress.hidden = true;
        cancel.hidden = true;
        if (!next)
            showReport(null, 0, false, false);
    }

    function start(order) {
        const working = searchWorkers();
        const count = Math.max(working.length, 1);
        const {list, a, separator} = order;
        running = {order, merge: new core.ItemsSearch(list, a, separator, count), report: null, done: false,
            parts: Array.from({length: count}, (_, k) => ({worker: working[k] ?? null, done: false})),
            here: [], bar: -Infinity, shownAt: -Infinity};
        const run = running;
        run.timer = setTimeout(() => {
            if (running === run && !run.done) {
                progress.hidden = false;
                cancel.hidden = false;
            }
        }, PROGRESS_MS);
        run.parts.forEach((part, k) => {
            if (part.worker)
                part.worker.postMessage({...order, part: k, parts: count});
            else
                searchHere(run, k);
        });
    }

    cancel.addEventListener('click', () => {
        if (!running || running.done)
            return;
        for (const part of running.parts)
            if (part.worker && !part.done)
                part.worker.postMessage({stop: running.order.run});
        if (running.here.length) {
            endHere(running, true);
            running.shownAt = -Infinity;
            merged(running);
        }
    });

    function searchFor(answer) {
        if (answer.search && running?.order.run === answer.search.run)
            return;
        supersede(answer.search);
        if (answer.search)
            start(answer.search);
        else
            running = null;
    }

    // --- after each step ---

    // What a step of the player's did: the list, the sections and the search, what it said, and
    // the store written.
    function stepped(answer, editing) {
        shownAnswer(answer, editing);
        say(...answer.said);
        keep();
    }

    // What the section shows now, whatever changed it.
    function shownAnswer(answer, editing) {
        showList(answer.list, editing);
        byId('items-keep').hidden = !answer.fromLink;
        byId('items-restore').hidden = !answer.fromLink;
        const status = byId('items-status');
        show(status, answer.status);
        status.hidden = answer.status === '';
        showSwaps(answer.swaps);
        searchFor(answer);
    }

    // One of the best sets into the window: its texts in the window's fields, its items worn,
    // and the window calculates as a click on "계산" would.
    function wearSet(run, set) {
        const texts = JSON.parse(session.wear(run, set));
        if (!texts)
            return;
        INPUTS.forEach((id, i) => { byId(id).value = texts[i]; });
        stepped(JSON.parse(session.shown()));
        const calculate = byId('btn2');
        calculate.focus();
        calculate.click();
    }

    // After each of the window's calculations, once the frame with its results and the worth
    // table after it are shown: A is what it began with.
    document.addEventListener('harnvelcalculated', (event) => {
        const began = INPUTS.map((id) => event.detail.began[id]);
        requestAnimationFrame(() => setTimeout(() => setTimeout(() => {
            shownAnswer(JSON.parse(session.windowCalculated(began)));
        })));
    });

    // The window's script reads a new separator first, as the first listener.
    window.addEventListener('languagechange', () => {
        if (core)
            shownAnswer(JSON.parse(session.shown()));
    });

    // Another page of this origin changed the kept list: this one shows it as it is now.
    window.addEventListener('storage', (event) => {
        if (!core || (event.key !== KEPT && event.key !== null))
            return;
        const work = () => {
            if (session.storeChanged(readStored()))
                shownAnswer(JSON.parse(session.shown()));
        };
        if (navigator.locks)
            navigator.locks.request('harnvel.items', work);
        else
            work();
    });

    // --- start ---

    // A link's list replaces the page's as soon as the core is there, before the planner's
    // script takes the link from the address; pasted into an open page, the same.
    const openLink = () => session.openLink(location.hash.slice(1));
    window.addEventListener('hashchange', () => {
        if (core && openLink()) {
            shownAnswer(JSON.parse(session.shown()));
            say(plain(itemText('items-from-link')));
        }
    });
    document.addEventListener('harnvelcore', (event) => {
        core = event.detail;
        session = new core.ItemsSession();
        linked = openLink();
    }, {once: true});
    document.addEventListener('harnvelready', () => {
        const answer = JSON.parse(session.start(readStored()));
        shownAnswer(answer);
        answer.said.forEach(sayAlso);
        if (linked)
            sayAlso(plain(itemText('items-from-link')));
    }, {once: true});
})();
