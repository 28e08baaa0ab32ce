'use strict';
// The player's items beside the window: the list typed into the page or pasted as a table, kept
// in the browser and carried by a link, and after each "계산" and each change of the list each
// candidate swapped in alone, the best sets of an exhaustive search and the order of swaps to the
// best. Every rule, figure and text comes from the items' session in the WebAssembly core. The
// search runs in a worker with a core of its own; where no worker can start (the page opened from
// the file system) it runs here in slices short enough for the page to take input all the while.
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
    // A text is written only when it changes (a live region announces a change only).
    const show = (element, shown) => {
        if (element.textContent !== shown)
            element.textContent = shown;
    };

    // --- messages ---

    // Each message a paragraph of its own; what it quotes stands isolated, so that no quoted text
    // can turn the sentence around it.
    function paragraphOf(pieces) {
        const paragraph = document.createElement('p');
        for (const piece of pieces) {
            if (piece.quoted) {
                const isolated = document.createElement('bdi');
                isolated.textContent = piece.text;
                paragraph.append(isolated);
            } else {
                paragraph.append(piece.text);
            }
        }
        return paragraph;
    }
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

    let worker = null;    // the search's worker, once started; false where none can start
    let running = null;   // the current search: {order, report, done, local}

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

    function searchWorker() {
        if (worker === null) {
            try {
                worker = new Worker('search_worker.js');
                worker.addEventListener('message', ({data}) => {
                    if (running && !running.local && !running.done && data.run === running.order.run)
                        reported(JSON.parse(data.report), data.done);
                });
                // A worker that fails (its script refused or broken) leaves the search to the page.
                worker.addEventListener('error', (event) => {
                    event.preventDefault();
                    worker.terminate();
                    worker = false;
                    if (running && !running.done)
                        start(running.order);
                });
            } catch {
                worker = false;
            }
        }
        return worker;
    }

    function reported(report, done) {
        running.report = report;
        running.done = done;
        showReport(report, running.order.run, report.stopped, true);
        if (done) {
            clearTimeout(running.timer);
            progress.hidden = true;
            cancel.hidden = true;
        }
    }

    // Weighs sets here a slice at a time, each step about half a millisecond long, the slice
    // leaving room for a step longer than the last one; what it found shows in a task of its own,
    // every REPORT_MS and at the end.
    function searchHere(run) {
        const {list, a, separator} = run.order;
        const search = new core.ItemsSearch(list, a, separator);
        let budget = 16;
        let shownAt = -Infinity;
        const showFound = (done) => {
            shownAt = performance.now();
            reported(JSON.parse(search.report()), done);
        };
        const finish = () => {
            showFound(true);
            search.delete();
        };
        const slice = () => {
            const end = performance.now() + SLICE_MS;
            let more = true;
            let took = 0;
            while (more && performance.now() + 2 * took <= end) {
                const from = performance.now();
                more = search.step(budget);
                took = performance.now() - from;
                budget = took < 0.25 ? budget * 2 : took > 0.5 ? Math.max(1, Math.floor(budget / 2)) : budget;
            }
            if (!more)
                nextSlice(finish);
            else if (performance.now() - shownAt >= REPORT_MS)
                nextSlice(() => {
                    showFound(false);
                    nextSlice(slice);
                });
            else
                nextSlice(slice);
        };
        run.stop = () => {
            slicing = null;
            search.stop();
            finish();
        };
        run.drop = () => {
            slicing = null;
            search.delete();
        };
        nextSlice(slice);
    }

    // A search superseded shows the best it had found, stopped, and none of its sets can be worn;
    // with no search to follow, the sections show none.
    function supersede(next) {
        if (running && !running.done) {
            running.done = true;
            clearTimeout(running.timer);
            if (running.local)
                running.drop();
            else
                worker.postMessage({stop: running.order.run});
            if (running.report)
                showReport(running.report, running.order.run, true, false);
        }
        progress.hidden = true;
        cancel.hidden = true;
        if (!next)
            showReport(null, 0, false, false);
    }

    function start(order) {
        const work = searchWorker();
        running = {order, report: null, done: false, local: !work};
        const run = running;
        run.timer = setTimeout(() => {
            if (running === run && !run.done) {
                progress.hidden = false;
                cancel.hidden = false;
            }
        }, PROGRESS_MS);
        if (work)
            work.postMessage(order);
        else
            searchHere(run);
    }

    cancel.addEventListener('click', () => {
        if (!running || running.done)
            return;
        if (running.local)
            running.stop();
        else
            worker.postMessage({stop: running.order.run});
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
