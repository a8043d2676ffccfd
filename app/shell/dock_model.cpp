/*
 * Lists the screens of one dock, or of the stage, as model rows. Once the QML object is complete,
 * each path change or call of Refresh asks the stage for the wanted entries and edits the rows
 * until they match. The bridge is null before completion, so nothing may refresh earlier.
 */
#include "app/shell/dock_model.h"

#include "app/shell/bridge.h"
#include "engine/runtime.h"

namespace app {
namespace {

enum Role { ScreenRole = Qt::UserRole, ScopeRole, LayoutRole, ModalRole };

}  // namespace

QVariant DockModel::data(const QModelIndex& index, int role) const {
    // A row outside the list gives a default entry, so an invalid index yields empty values.
    const Entry entry = entries.value(index.row());
    switch (role) {
        case ScreenRole: return entry.screen;
        case ScopeRole: return entry.scope;
        case LayoutRole: return entry.layout;
        case ModalRole: return entry.modal;
        default: return {};
    }
}

QHash<int, QByteArray> DockModel::roleNames() const {
    return {{ScreenRole, "screen"}, {ScopeRole, "scope"}, {LayoutRole, "layout"}, {ModalRole, "modal"}};
}

void DockModel::componentComplete() {
    bridge = &Bridge::Of(this);
    bridge->Attach(*this);
    connect(this, &DockModel::pathChanged, this, &DockModel::Refresh);
    Refresh();
}

// Screens that stay keep their order among themselves, so removing and inserting is all that it takes.
void DockModel::Refresh() {
    const QList<Entry> wanted = Wanted();
    if (wanted == entries) return;

    // Going from the last row to the first, a removal shifts no row still to be visited.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (wanted.contains(entries[row])) continue;
        beginRemoveRows({}, row, row);
        entries.removeAt(row);
        endRemoveRows();
    }
    // With A and C left and A, B, C wanted, row 1 holds C, so B goes in there and C then matches
    // at row 2.
    for (int row = 0; row < wanted.size(); ++row) {
        if (entries.value(row) == wanted[row]) continue;
        beginInsertRows({}, row, row);
        entries.insert(row, wanted[row]);
        endInsertRows();
    }
    emit countChanged();
}

QList<DockModel::Entry> DockModel::Wanted() const {
    const ui::Stage& stage = bridge->runtime.stage;
    const auto* dock = dynamic_cast<const ui::Dock*>(stage.Find(path.toStdString()));
    // A null dock passes for "stage" alone, where it stands for the stage itself.
    if (!dock && path != "stage") return {};

    QList<Entry> wanted;
    for (const ui::Screen* screen : stage.ScreensIn(dock)) {
        wanted.append({QString::fromStdString(screen->Path()), QString::fromStdString(screen->Scope()),
                       bridge->LayoutUrl(screen->Layout()), screen->Modal(), screen->Depth().second});
    }
    return wanted;
}

}  // namespace app
