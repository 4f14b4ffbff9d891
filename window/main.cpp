#include "window/application.h"
#include "window/form1.h"
#include "window/start_up.h"

int main(int argc, char* argv[])
{
    TApplication app(argc, argv);
    PrepareApplication();
    TForm1 form;
    form.show();
    return TApplication::exec();
}
