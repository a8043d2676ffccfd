#pragma once

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QUrl>

namespace app {

class Bridge;

/// The screens that are shown in the dock at a full path, or on the stage itself when the path is "stage".
/// A row has the roles `screen`, `scope`, `layout` and `modal`.
class DockModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString path MEMBER path NOTIFY pathChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(entries.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void Refresh();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void pathChanged();
    void countChanged();

private:
    struct Entry {
        QString screen;
        QString scope;
        QUrl layout;
        bool modal = false;
        /// Tells one showing from the next, so that a screen which is hidden and shown again starts afresh.
        int64_t showing = 0;

        bool operator==(const Entry&) const = default;
    };

    QList<Entry> Wanted() const;

    Bridge* bridge = nullptr;
    QString path;
    QList<Entry> entries;
};

}  // namespace app
