#pragma once
// The font dialog of the appearance settings: a font's name, style and size, and nothing else (no
// effects, no colour, no writing system). It opens preset with the current font; the input
// field's dialog offers its one size.
#include <QComboBox>
#include <QDialog>
#include <QLabel>

#include "toolkit/font.h"

namespace desktop {

class FontChoiceDialog final : public QDialog {
 public:
  /// `onlySize` is the one size offered, or 0 for the usual sizes.
  FontChoiceDialog(const toolkit::Font& current, int onlySize, QWidget* parent);

  /// The font chosen: the current one with the chosen name, style and size (its colour kept).
  toolkit::Font chosen() const;

  QComboBox* names() const { return names_; }
  QComboBox* styles() const { return styles_; }
  QComboBox* sizes() const { return sizes_; }

 private:
  /// Draws the sample line in the chosen font.
  void showSample();

  toolkit::Font current_;
  QComboBox* names_;
  QComboBox* styles_;
  QComboBox* sizes_;
  QLabel* sample_;
};

}  // namespace desktop
