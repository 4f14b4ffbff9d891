#include "window/application.h"
#include "window/font_configuration.h"
#include "window/form1.h"
#include "window/start_up.h"

int main(int argc, char* argv[])
{
    FontConfigurationReader fontConfiguration;
    TApplication app(argc, argv);
    PrepareApplication();
    fontConfiguration.Wait();
    TForm1 form;
    form.show();
    return TApplication::exec();
}
