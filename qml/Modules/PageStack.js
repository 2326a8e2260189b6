// The pages loaded into the entry screen's page area; the last one is shown.

var pages = [];
var currentPage = null;

function push(page) {
    pages.push(page);
    currentPage = page;
}

function pop() {
    var page = pages.pop();
    currentPage = pages.length > 0 ? pages[pages.length - 1] : null;
    return page;
}

function count() {
    return pages.length;
}

// Takes out the pages between the first and the last one and returns them.
function dropMiddle() {
    if (pages.length < 3)
        return [];
    return pages.splice(1, pages.length - 2);
}
