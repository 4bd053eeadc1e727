#pragma once
// The "Escaping Photons" graph as a list a screen reader walks: Tab reaches
// it, Up and Down (Home, End) go from interval to interval, each spoken in
// words. It lies over the graph and draws nothing but a dashed frame while
// it has the focus.
#include "sims/diffusion/escape_graph_words.h"

#include <QWidget>

namespace sims {

class DiffusionWindow;

class EscapeGraphTable : public QWidget {
    Q_OBJECT
public:
    // Over the window's graph, owned by its client area.
    explicit EscapeGraphTable(const DiffusionWindow& window);

    EscapeCurve curve() const;
    // The interval the keys have reached, within the curve as it is now.
    int current() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Tells the bus that the current interval has the focus, which a screen reader speaks.
    void reportCurrent();

    const DiffusionWindow& window_;
    int current_ = 0;
};

} // namespace sims
