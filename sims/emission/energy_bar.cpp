/*
 * Presents the photon energy scroll bar to assistive technology as a slider whose values are
 * energies in electron volts rather than bar positions. A factory, installed by the first
 * EnergyBar made, supplies that interface for objects of class sims::EnergyBar. The interface
 * converts positions to energies and back through the bar's EnergyScale. reportValue sends the
 * value and description events and then announces the spoken words; paintEvent adds a focus
 * outline.
 */
#include "sims/emission/energy_bar.h"

#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace sims {

namespace {

class EnergyBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // A slider: it sets a value, where a scroll bar moves a view.
    explicit EnergyBarAccessible(EnergyBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Screen readers reach currentValue and the other value calls through this cast.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        // Both the value and description texts give the energy and wavelength in words.
        if (t == QAccessible::Value || t == QAccessible::Description) return bar()->spoken();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return energyAt(bar()->value()); }
    void setCurrentValue(const QVariant& value) override
    {
        // A value set in eV is turned back into a bar position through the scale.
        bar()->setValue(bar()->scale().positionFor(static_cast<long double>(value.toDouble())));
    }
    QVariant maximumValue() const override { return energyAt(bar()->maximum()); }
    QVariant minimumValue() const override { return energyAt(bar()->minimum()); }
    QVariant minimumStepSize() const override
    {
        // The step in eV is one bar step divided by positions per eV; for example, a scale() of 10
        // with a single step of 1 gives 0.1 eV.
        return static_cast<double>(1 / bar()->scale().scale()) * bar()->singleStep();
    }

private:
    EnergyBar* bar() const { return static_cast<EnergyBar*>(widget()); }
    double energyAt(int position) const { return static_cast<double>(bar()->scale().energyAt(position)); }
};

QAccessibleInterface* factory(const QString& key, QObject* object)
{
    // Returning null for any other class lets the other factories, or Qt's own, handle it.
    if (key != QLatin1String("sims::EnergyBar")) return nullptr;
    return new EnergyBarAccessible(static_cast<EnergyBar*>(object));
}

} // namespace

EnergyBar::EnergyBar(const EnergyScale& scale, std::function<QString()> spoken, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), scale_(scale), spoken_(std::move(spoken))
{
    // A function-local static is initialised once, so the factory is installed once however many
    // bars are made.
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}

void EnergyBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    // The outline is drawn after the default painting, so it lies on top, and only while the bar
    // has the focus.
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
    // Shrinking by one pixel keeps the right and bottom edges of the outline inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void EnergyBar::reportValue()
{
    // Nothing is sent or announced while no assistive technology is listening.
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent value(this, static_cast<double>(scale_.energyAt(this->value())));
    QAccessible::updateAccessibility(&value);
    QAccessibleEvent words(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&words);
    // A screen reader speaks the value of a slider as a bare number, and no
    // changed description: the energy and wavelength are announced.
    platform::announce(*this, spoken());
}

} // namespace sims
