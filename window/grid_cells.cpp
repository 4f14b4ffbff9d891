#include "grid_cells.h"

#include "grid_texts.h"
#include "panel_edges.h"
#include "system_colours.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr int TextInset = 2;

void PaintText(QPainter& painter, const QRect& cell, const QString& text, const QColor& color)
{
    if (text.isEmpty())
        return;
    painter.save();
    painter.setClipRect(cell);
    painter.setPen(color);
    painter.drawText(cell.adjusted(TextInset, TextInset, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
    painter.restore();
}

QRect CellWithoutLines(const QRect& withLines)
{
    return withLines.adjusted(0, 0, -1, -1);
}

void PaintLines(QPainter& painter, const QRect& withLines, const QColor& color)
{
    painter.setPen(color);
    painter.drawLine(withLines.right(), withLines.top(), withLines.right(), withLines.bottom());
    painter.drawLine(withLines.left(), withLines.bottom(), withLines.right(), withLines.bottom());
}

} // namespace

void PaintFixedCell(QPainter& painter, const QRect& withLines, const QString& text, const QFont& font)
{
    const QRect cell = CellWithoutLines(withLines);
    painter.fillRect(cell, ColorOf(TColor::clActiveBorder));
    DrawRaisedEdge(painter, cell);
    painter.setFont(font);
    PaintText(painter, cell, text, ColorOf(TColor::clWindowText));
    PaintLines(painter, withLines, Qt::black);
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // The current cell is drawn plain even when selected: the editor covers it
    // while the grid has the focus.
    const bool current = view && view->currentIndex() == index;
    const bool selected = (option.state & QStyle::State_Selected) && !current;
    const QRect cell = CellWithoutLines(option.rect);

    painter->fillRect(cell, selected ? option.palette.color(QPalette::Active, QPalette::Highlight)
                                     : ColorOf(TColor::clSilver));
    painter->setFont(option.font);
    PaintText(*painter, cell, index.data(Qt::DisplayRole).toString(),
              selected ? option.palette.color(QPalette::Active, QPalette::HighlightedText)
                       : ColorOf(TColor::clWindowText));
    PaintLines(*painter, option.rect, ColorOf(TColor::clGray));
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setFont(option.font);
    QPalette colors = editor->palette();
    colors.setColor(QPalette::Base, ColorOf(TColor::clWindow));
    colors.setColor(QPalette::Text, ColorOf(TColor::clWindowText));
    editor->setPalette(colors);
    // The line edit keeps 2 pixels left and 1 above its text; one more above
    // puts the text where the cell draws it.
    editor->setTextMargins(0, 1, 0, 0);
    editor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    emit EditorCreated(editor);
    return editor;
}

void GridCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const
{
    editor->setGeometry(CellWithoutLines(option.rect));
}

void GridCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    emit EditorDestroyed(editor);
    QStyledItemDelegate::destroyEditor(editor, index);
}

GridFixedCells::GridFixedCells(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
    setSectionResizeMode(QHeaderView::Fixed);
    setFocusPolicy(Qt::NoFocus);

    // Beyond the last section the grid shows its cell colour.
    QPalette colors = palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        colors.setColor(role, ColorOf(TColor::clSilver));
    setPalette(colors);
}

void GridFixedCells::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const auto* texts = qobject_cast<const GridTexts*>(model());
    QString text;
    if (texts != nullptr) {
        text = orientation() == Qt::Vertical ? texts->Cell(0, logicalIndex + texts->FixedRows())
                                             : texts->Cell(logicalIndex + 1, 0);
    }
    PaintFixedCell(*painter, rect, text, font());
}
