'use strict';
// One part of the search of the player's sets beside the page, so that the window and the planner
// take input all the while: a module of the core of its own, from the page's own core script (no
// memory shared with the page's), running the part of one search order a slice at a time. It
// reports what its part has found at once, then every REPORT_MS and at the end, and between
// slices takes a new order, which supersedes the one before, a stop, or a tenth figure the other
// parts reached, below which its part need not look.
importScripts('harnvel-core.js');

const SLICE_MS = 20;
const REPORT_MS = 100;

const core = harnvelCoreBytes().then((bytes) => HarnvelCore({wasmBinary: bytes}));

let current = null;  // {run, part, search, budget, reportedAt}
let posted = false;  // a slice is asked for
const slices = new MessageChannel();
slices.port1.onmessage = () => {
    posted = false;
    slice();
};
function nextSlice() {
    if (!posted) {
        posted = true;
        slices.port2.postMessage(null);
    }
}

function slice() {
    const search = current;
    if (!search)
        return;
    const end = performance.now() + SLICE_MS;
    let more = true;
    while (more && performance.now() < end) {
        const from = performance.now();
        more = search.search.step(search.budget);
        const took = performance.now() - from;
        search.budget = took < 1 ? search.budget * 2 : took > 4 ? Math.max(1, Math.floor(search.budget / 2)) : search.budget;
    }
    if (!more || performance.now() - search.reportedAt >= REPORT_MS) {
        search.reportedAt = performance.now();
        postMessage({run: search.run, part: search.part, report: search.search.report(), done: !more});
    }
    if (more) {
        nextSlice();
    } else {
        search.search.delete();
        current = null;
    }
}

self.onmessage = ({data}) => core.then((module) => {
    if (data.stop !== undefined || data.raise !== undefined) {
        // The slice that follows ends the search and reports it stopped, or looks above the bar.
        if (current && current.run === data.stop)
            current.search.stop();
        if (current && current.run === data.raise)
            current.search.raise(data.bar);
        return;
    }
    current?.search.delete();
    current = {run: data.run, part: data.part, budget: 16, reportedAt: -Infinity,
        search: new module.ItemsSearchPart(data.list, data.a, data.separator, data.part, data.parts)};
    nextSlice();
});
