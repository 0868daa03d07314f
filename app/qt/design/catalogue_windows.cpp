/*
 * Builds the Qt windows for the compressor, condenser and evaporator catalogue screens, binding
 * each row to a caption and a field or result of its screen. Each constructor first adds the
 * screen's menu items, ending with addLastItems, and then builds three groups that place() sets in
 * the grid before settleSize runs. The condenser and evaporator windows share buildRatingForm,
 * which splits the inputs at the screen's required count. The compressor window builds its rating
 * group by hand, choosing its inputs by index.
 */
#include "app/qt/design/catalogue_windows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <array>

#include "app/qt/core/form_parts.h"
#include "app/qt/core/host.h"
#include "app/screens/design/design_screen.h"

namespace tarrow::qt {

// Rows are numbered from 0 in the order given, one caption and field per row of the box's grid.
// Both pointers are dereferenced, so neither may be null.
QGroupBox* CatalogueWindow::inputs(QGroupBox* box, const Inputs& rows) {
    int row = 0;
    for (auto [caption, field] : rows)
        inputRow(binder(), gridOf(box), row++, *caption, *field);
    return box;
}

QGroupBox* CatalogueWindow::outputs(QGroupBox* box, const Outputs& rows) {
    int row = 0;
    for (auto [caption, result] : rows)
        resultRow(binder(), gridOf(box), row++, *caption, *result);
    return box;
}

void CatalogueWindow::place(QGroupBox* required, QGroupBox* optional, QGroupBox* results) {
    // The required group spans rows 0 and 1 of column 0, while the optional group sits above the
    // results in column 1. Row 1 takes any spare height, and AlignTop keeps each group at the top
    // of its cell.
    grid()->addWidget(required, 0, 0, 2, 1, Qt::AlignTop);
    grid()->addWidget(optional, 0, 1, Qt::AlignTop);
    grid()->addWidget(results, 1, 1, Qt::AlignTop);
    grid()->setRowStretch(1, 1);
    // Runs only after all three groups are in the grid, so the size is measured on the finished
    // layout.
    settleSize();
}

template <class Screen>
void CatalogueWindow::addLastItems(Screen& s) {
    // The lambdas keep references to the screen and the screen set, so both must outlive the
    // window's menu items.
    screens::ScreenSet& set = host().screens();
    addItem(nullptr, s.SetData, [&s] { s.setData(); });
    addItem(nullptr, s.ReDo, [&s] { s.redo(); });
    addHelpItem(s.HelpMenu, [&s, &set] { s.help(set.help()); });
    setCloseCommand([&s] { s.close(); });
}

void CatalogueWindow::buildRatingForm(screens::ExchangerCatalogueScreen& s) {
    // Inputs whose index is below this count go to the first group and the rest go to the second.
    // For example, with a count of 4 and 7 fields, inputs 0 to 3 are required and 4 to 6 are
    // optional.
    const std::size_t required = s.requiredInputs();
    addItem(nullptr, s.CloseMenu, [&s] { s.close(); });
    addItem(nullptr, s.DefaultData, [&s] { s.defaultData(); });
    addItem(nullptr, s.PreviousData, [&s] { s.previousData(); });
    addLastItems(s);

    Inputs first;
    Inputs rest;
    for (std::size_t i = 0; i < s.InputDatTxt.size(); ++i)
        (i < required ? first : rest).emplace_back(&s.InputTitle[i], &s.InputDatTxt[i]);
    Outputs results;
    for (std::size_t i = 0; i < s.OutputLab.size(); ++i)
        results.emplace_back(&s.OutputTitle[i], &s.OutputLab[i]);
    // Frame entries 0, 1 and 2 head the required, optional and results groups.
    place(inputs(headedGridGroup(binder(), s.Frame[0]), first),
          inputs(headedGridGroup(binder(), s.Frame[1]), rest),
          outputs(headedGridGroup(binder(), s.Frame[2]), results));
}

CompressorCatalogueWindow::CompressorCatalogueWindow(Host& host)
    : CatalogueWindow(host, host.screens().design().compressorCatalogue()->Caption) {
    screens::CompressorCatalogueScreen& s = *host.screens().design().compressorCatalogue();
    addItem(nullptr, s.CloseMenu, [&s] { s.close(); });
    QMenu* refrigerant = addMenu(s.RefrigerantMenu);
    const auto items = s.refrigerantItems();
    // Refrigerant items are numbered from 1, so the first item chooses RefrigerantId 1. Because n
    // is captured by value, each lambda keeps its own number.
    for (int n = 1; n <= static_cast<int>(items.size()); ++n)
        addItem(refrigerant, *items[n - 1],
                [&s, n] { s.chooseRefrigerant(static_cast<RefrigerantId>(n)); });
    QMenu* data = addMenu(s.DataMenu);
    addItem(data, s.DefaultData, [&s] { s.defaultData(); });
    addItem(data, s.PreviousData, [&s] { s.previousData(); });
    addLastItems(s);

    // The rating point in the order a data sheet gives it, then what the screen fills in when
    // it is left empty or 0; inputs 10 and 12 are not used.
    const auto rows = [&s](std::initializer_list<std::size_t> indices) {
        Inputs list;
        for (std::size_t i : indices)
            list.emplace_back(&s.InputTitle[i], &s.InputTxt[i]);
        return list;
    };
    // Row 0 holds the calculated output 0, so the rating inputs start at row 1.
    QGroupBox* rating = groupBox(tr("Rating point from catalogue or manufacturer"));
    resultRow(binder(), gridOf(rating), 0, s.OutputTitle[0], s.OutputValue[0]);
    QGridLayout* g = gridOf(rating);
    int row = 1;
    // Input 14 is placed between inputs 1 and 2, and inputs 10 and 12 are left out.
    for (auto [caption, field] : rows({0, 1, 14, 2, 3, 4, 5, 6, 7}))
        inputRow(binder(), g, row++, *caption, *field);
    Outputs results;
    // Output 0 is already shown in the rating group; the rest follow in the order 1, 2, 4, 3, 5.
    for (std::size_t i : {1, 2, 4, 3, 5})
        results.emplace_back(&s.OutputTitle[i], &s.OutputValue[i]);
    place(rating, inputs(groupBox(tr("Optional data")), rows({8, 11, 9, 13})),
          outputs(groupBox(tr("Calculated data")), results));
}

CondenserCatalogueWindow::CondenserCatalogueWindow(Host& host)
    : CatalogueWindow(host, host.screens().design().condenserCatalogue()->Caption) {
    // Runs after the base constructor has set the caption, so the menus and groups are added to a
    // finished FormWindow.
    buildRatingForm(*host.screens().design().condenserCatalogue());
}

EvaporatorCatalogueWindow::EvaporatorCatalogueWindow(Host& host)
    : CatalogueWindow(host, host.screens().design().evaporatorCatalogue()->Caption) {
    buildRatingForm(*host.screens().design().evaporatorCatalogue());
}

}  // namespace tarrow::qt
