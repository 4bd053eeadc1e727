// The exercise: one application object, one main window, one message loop.
#include "app/exercise_app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::ExerciseApp exercise;
    return exercise.run();
}
