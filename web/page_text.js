'use strict';
// What the planner's scripts (items.js, planner.js) share to write text into the page; it runs
// before them, and its names are theirs.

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

// A message as a paragraph of its own; what it quotes (a name, a figure) stands isolated, so that
// no quoted text can turn the sentence around it.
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
