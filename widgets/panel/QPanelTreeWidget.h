#pragma once
#include <QTreeWidget>

// The camera tree's tree widget: reports each mouse release after the tree
// has handled it, so receivers see the selection the click made.
class QPanelTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit QPanelTreeWidget(QWidget* parent = nullptr);
    // True while the tree handles Tab or Shift+Tab: a current item that
    // changes then was passed over on the way through, not chosen.
    bool walkingByTab() const { return m_walkingByTab; }

signals:
    void mouseRelease(QMouseEvent* event);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_walkingByTab = false;
};
