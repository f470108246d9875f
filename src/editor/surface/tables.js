// The table commands: insert and delete columns and rows, merge and split
// cells. They act on the cell holding the caret, or on the cells the
// selection touches, of an editable table; anywhere else they do nothing.
// Each works on a copy of the table and puts the copy in through the
// engine's own insertHTML, so it is one step of the undo history, in order
// with the typing around it.
(function (surface) {
  'use strict';

  // Every slot of the table's grid points at the cell covering it, with the
  // row and column where that cell starts.
  function tableGrid(table) {
    const rows = Array.from(table.rows);
    const grid = rows.map(() => []);
    const slots = new Map();
    rows.forEach((row, r) => {
      let c = 0;
      for (const cell of row.cells) {
        while (grid[r][c])
          c++;
        const height = Math.min(cell.rowSpan || rows.length - r, rows.length - r);
        const slot = { cell, row: r, col: c, height, width: cell.colSpan };
        slots.set(cell, slot);
        for (let dr = 0; dr < height; dr++)
          for (let dc = 0; dc < slot.width; dc++)
            grid[r + dr][c + dc] = slot;
        c += slot.width;
      }
    });
    return { rows, grid, slots };
  }

  function distinctSlots(slotList) {
    return Array.from(new Set(slotList.filter(Boolean)));
  }

  function setSpan(cell, name, count) {
    if (count > 1)
      cell.setAttribute(name, String(count));
    else
      cell.removeAttribute(name);
  }

  // A new empty cell dressed like `model` (width, alignment, style), spans aside.
  function blankCellLike(model) {
    const cell = model.cloneNode(false);
    for (const name of ['id', 'rowspan', 'colspan'])
      cell.removeAttribute(name);
    cell.textContent = '\u00a0';
    return cell;
  }

  function elementOf(node) {
    return node && node.nodeType === Node.ELEMENT_NODE ? node : node && node.parentElement;
  }

  function isBlank(cell) {
    return cell.textContent.replace(/[\s\u00a0]/g, '') === '' && !cell.querySelector('img,embed,object,table,hr');
  }

  function hasNoCells(table) {
    return !Array.from(table.rows).some((row) => row.cells.length > 0);
  }

  function cellAt(node) {
    const element = elementOf(node);
    return element && element.closest('td,th');
  }

  // The table and the block of cells between two of its cells, as a cell
  // selection drawn from one to the other would be: the box covering both
  // cells, and every cell in it.
  function cellBlock(anchor, focus) {
    const table = anchor.closest('table');
    const target = { table, anchor, ...tableGrid(table) };
    const ends = [target.slots.get(anchor), target.slots.get(focus)];
    target.top = Math.min(...ends.map((slot) => slot.row));
    target.bottom = Math.max(...ends.map((slot) => slot.row + slot.height - 1));
    target.left = Math.min(...ends.map((slot) => slot.col));
    target.right = Math.max(...ends.map((slot) => slot.col + slot.width - 1));
    const inBox = [];
    for (let r = target.top; r <= target.bottom; r++)
      inBox.push(...target.grid[r].slice(target.left, target.right + 1));
    target.cells = distinctSlots(inBox);
    return target;
  }

  // The cells at the selection's two ends, when its anchor is in an editable table.
  function selectedCellEnds() {
    const selection = document.getSelection();
    if (selection.rangeCount === 0)
      return null;
    const anchor = cellAt(selection.anchorNode);
    if (!anchor || !surface.isEditable(anchor))
      return null;
    const focusCell = cellAt(selection.focusNode);
    const focus = focusCell && focusCell.closest('table') === anchor.closest('table') ? focusCell : anchor;
    return { anchor, focus };
  }

  // A new column to the left of the caret's column.
  function insertColumn(target) {
    const col = target.slots.get(target.anchor).col;
    const widened = new Set();
    target.rows.forEach((row, r) => {
      const slot = target.grid[r][col];
      if (!slot)
        return;
      if (slot.col === col) {
        if (slot.row === r) {
          const cell = blankCellLike(slot.cell);
          setSpan(cell, 'rowspan', slot.height);
          row.insertBefore(cell, slot.cell);
        }
      } else if (!widened.has(slot)) {
        widened.add(slot);
        setSpan(slot.cell, 'colspan', slot.width + 1);
      }
    });
  }

  function deleteColumns(target) {
    const [first, last] = [target.left, target.right];
    for (const slot of distinctSlots(target.grid.flat())) {
      const overlap = Math.min(slot.col + slot.width - 1, last) - Math.max(slot.col, first) + 1;
      if (overlap <= 0)
        continue;
      if (overlap === slot.width)
        slot.cell.remove();
      else
        setSpan(slot.cell, 'colspan', slot.width - overlap);
    }
  }

  // A new row above the caret's row.
  function insertRow(target) {
    const r = target.slots.get(target.anchor).row;
    const row = target.rows[r];
    const newRow = row.cloneNode(false);
    newRow.removeAttribute('id');
    for (const slot of distinctSlots(target.grid[r])) {
      if (slot.row === r) {
        const cell = blankCellLike(slot.cell);
        setSpan(cell, 'colspan', slot.width);
        newRow.appendChild(cell);
      } else {
        setSpan(slot.cell, 'rowspan', slot.height + 1);
      }
    }
    row.parentNode.insertBefore(newRow, row);
  }

  // The cell that starts in row r to the right of column col, if any.
  function nextCellInRow(target, r, col) {
    for (let c = col + 1; c < target.grid[r].length; c++) {
      const slot = target.grid[r][c];
      if (slot && slot.row === r)
        return slot.cell;
    }
    return null;
  }

  function deleteRows(target) {
    const [first, last] = [target.top, target.bottom];
    for (const slot of distinctSlots(target.grid.flat())) {
      const overlap = Math.min(slot.row + slot.height - 1, last) - Math.max(slot.row, first) + 1;
      if (overlap <= 0 || overlap === slot.height)
        continue;
      setSpan(slot.cell, 'rowspan', slot.height - overlap);
      if (slot.row >= first) {
        // It starts in a deleted row and reaches below: it moves down to the first row kept.
        const below = last + 1;
        target.rows[below].insertBefore(slot.cell, nextCellInRow(target, below, slot.col + slot.width - 1));
      }
    }
    for (let r = first; r <= last; r++)
      target.rows[r].remove();
  }

  // The block merges into its top left cell, unless a cell reaches out of it.
  function mergeCells(target) {
    const { top, bottom, left, right } = target;
    if (target.cells.length < 2)
      return;
    const reachesOut = (slot) =>
      slot.row < top || slot.col < left || slot.row + slot.height - 1 > bottom || slot.col + slot.width - 1 > right;
    if (target.cells.some(reachesOut))
      return;
    const keeper = target.grid[top][left].cell;
    for (const { cell } of target.cells) {
      if (cell === keeper)
        continue;
      if (!isBlank(cell)) {
        if (isBlank(keeper))
          keeper.replaceChildren();
        keeper.append(...cell.childNodes);
      }
      cell.remove();
    }
    setSpan(keeper, 'colspan', right - left + 1);
    setSpan(keeper, 'rowspan', bottom - top + 1);
    return keeper;
  }

  // A spanning cell gives every slot it covers a cell of its own; a single
  // cell becomes two side by side, and the cells above and below widen so
  // the columns stay in line.
  function splitCell(target) {
    const cell = target.anchor;
    const slot = target.slots.get(cell);
    if (slot.width > 1 || slot.height > 1) {
      setSpan(cell, 'colspan', 1);
      setSpan(cell, 'rowspan', 1);
      for (let r = slot.row; r < slot.row + slot.height; r++) {
        const before = nextCellInRow(target, r, slot.col + slot.width - 1);
        for (let c = slot.col; c < slot.col + slot.width; c++) {
          if (r !== slot.row || c !== slot.col)
            target.rows[r].insertBefore(blankCellLike(cell), before);
        }
      }
    } else {
      const widened = new Set([slot]);
      for (const row of target.grid) {
        const other = row[slot.col];
        if (other && !widened.has(other)) {
          widened.add(other);
          setSpan(other.cell, 'colspan', other.width + 1);
        }
      }
      cell.after(blankCellLike(cell));
    }
  }

  const COMMANDS = { insertColumn, deleteColumns, insertRow, deleteRows, mergeCells, splitCell };

  function isBlankText(node) {
    return node.nodeType === Node.TEXT_NODE && /^[ \t\r\n\f]*$/.test(node.data);
  }

  // The caret goes to the cell a command names, else to the one that now
  // stands where the command's block began.
  function caretCell(target, named) {
    if (named && target.table.contains(named))
      return named;
    const { grid } = tableGrid(target.table);
    const row = grid[Math.min(target.top, grid.length - 1)];
    const slot = row && row[Math.min(target.left, row.length - 1)];
    return slot ? slot.cell : null;
  }

  // What the replacement stands in for: the table, or the inline elements
  // that hold nothing else, which the engine would drop with the table.
  function replacedRoot(table) {
    let root = table;
    for (let parent = root.parentElement; parent && parent !== document.body && surface.isEditable(parent);
      parent = root.parentElement) {
      const alone = Array.from(parent.childNodes).every((node) => node === root || isBlankText(node));
      if (!alone || getComputedStyle(parent).display !== 'inline')
        break;
      root = parent;
    }
    return root;
  }

  // Child indices from `root` down to `node`, and back.
  function pathOf(root, node) {
    const path = [];
    for (; node !== root; node = node.parentNode)
      path.unshift(Array.prototype.indexOf.call(node.parentNode.childNodes, node));
    return path;
  }

  function nodeAt(root, path) {
    return path.reduce((node, index) => node && node.childNodes[index], root);
  }

  surface.tableCommand = function (name) {
    const ends = selectedCellEnds();
    if (!ends)
      return;
    const root = replacedRoot(ends.anchor.closest('table'));
    const copy = root.cloneNode(true);
    const inCopy = (node) => nodeAt(copy, pathOf(root, node));
    const target = cellBlock(inCopy(ends.anchor), inCopy(ends.focus));
    const named = COMMANDS[name](target) || target.anchor;
    // A table left with no cells goes, with the elements that only held it.
    const removed = hasNoCells(target.table);
    if (!removed && copy.outerHTML === root.outerHTML)
      return;

    const selection = document.getSelection();
    const parent = root.parentNode;
    const index = Array.prototype.indexOf.call(parent.childNodes, root);
    const caret = removed ? null : caretCell(target, named);
    const caretPath = caret && pathOf(copy, caret);
    selection.setBaseAndExtent(parent, index, parent, index + 1);
    if (removed) {
      document.execCommand('delete');
      return;
    }
    document.execCommand('insertHTML', false, copy.outerHTML);
    const made = parent.childNodes[index];
    const cell = caretPath && made && made.nodeName === copy.nodeName ? nodeAt(made, caretPath) : null;
    if (cell)
      selection.collapse(cell, 0);
  };
})(globalThis.editorSurface ??= {});
