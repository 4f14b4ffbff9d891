#include "new.h"

void TForm1::FormCreate() {}
void TForm1::Button1Click() {}
void TForm1::Button2Click() {}
void TForm1::ReadTable() {}
void TForm1::ShowResults() {}
void TForm1::SizeTable(int) {}
